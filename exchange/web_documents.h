#pragma once
// Openers of things outside the program: the maker's documents and web
// pages (the numbered document table), product documents, outside web
// services, prepared e-mails and the contact mail to the maker's service,
// the remote-support tool and the DIN 18160 teaching material. Web pages
// open only as http or https in the desktop's browser; documents of the
// maker are downloaded into a folder of this run and opened from there.
#include "exchange/exchange_service.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TDocumentRequest {
    std::int32_t Number = 0;
    std::string Url;
    bool AskHint = false;
};
struct TWebDocumentsState {
    // The documents asked for in this run, in order (also logged).
    std::vector<TDocumentRequest> Requests;
    bool AskBeforeSlides = true;
    bool AskBeforePdf = true;
    bool DocumentHintShown = false;
    // The longest the window waits for one document, over all its tries.
    std::int32_t DownloadLimitMs = 10000;
};
inline TWebDocumentsState gWebDocuments;
inline void reset_web_documents_state() { gWebDocuments = TWebDocumentsState{}; }
} // namespace vx


#pragma once
// Interim: the document opener, the outside tools of the main window and the
// address commands of the address pages, until the online services and the
// address pages land here under the same names. Each call is recorded so
// that the command dispatcher can be followed in tests; nothing is opened or
// started.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {
struct TInterimDocumentCall {
    std::int32_t Number = 0;
    std::string Url;
    bool AskHint = false;
};
struct TInterimWebDocuments {
    std::vector<TInterimDocumentCall> Documents; // f_OpenWebDocument, in call order
    std::vector<std::string> Tools;              // "remote", "slides", "pdf", in call order
    std::vector<std::int32_t> AddressesStored;   // P_SaveAddressToUserList
};
inline TInterimWebDocuments gInterimWebDocuments;
inline void reset_interim_web_documents() { gInterimWebDocuments = TInterimWebDocuments{}; }
} // namespace vx

// Opens the document or web page of the number; false when the number names
// none (no number does here).
bool f_OpenWebDocument(std::int32_t number, const std::string& url, bool askHint);
// The remote-support tool, the slide show and the PDF document of the
// outlet rules; each asks once per run. False when nothing was started.
bool f_StartRemoteSupport();
bool f_ShowDin18160Slides();
bool f_ShowDin18160Pdf();
// The address page switches to its next view.
// Stores project address no (1..4) in the user's address list.
void P_SaveAddressToUserList(std::int32_t no);

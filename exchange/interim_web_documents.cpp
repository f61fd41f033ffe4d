#include "exchange/interim_web_documents.h"

#include "core/text/text_case.h"
#include "platform/system/system.h"

namespace {

// Only web addresses reach the viewer: a "file:" or other address could
// start anything the desktop associates with it.
bool web_address(const std::string& url)
{
    const std::string u = vx::cp1252_upper(url);
    if (u.rfind("HTTP://", 0) != 0 && u.rfind("HTTPS://", 0) != 0) return false;
    for (const char c : url) {
        if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
    }
    return true;
}

} // namespace

bool f_OpenWebDocument(std::int32_t number, const std::string& url, bool askHint)
{
    vx::gInterimWebDocuments.Documents.push_back({number, url, askHint});
    // Number 133 opens the address it is given; the numbered documents are
    // not known here.
    if (number == 133 && web_address(url)) return vx::sys::open_document(url);
    return false;
}

bool f_StartRemoteSupport()
{
    vx::gInterimWebDocuments.Tools.push_back("remote");
    return false;
}

bool f_ShowDin18160Slides()
{
    vx::gInterimWebDocuments.Tools.push_back("slides");
    return false;
}

bool f_ShowDin18160Pdf()
{
    vx::gInterimWebDocuments.Tools.push_back("pdf");
    return false;
}


void P_SaveAddressToUserList(std::int32_t no) { vx::gInterimWebDocuments.AddressesStored.push_back(no); }

#include "exchange/project_mail.h"
#include "exchange/exchange_service.h"

#include "core/environment/folders.h"
#include "core/files/file_load_save.h"
#include "exchange/address_pages.h"
#include "ui/progress.h"
#include "core/records/working_records.h"
#include "core/text/text_helpers.h"
#include "exchange/web_documents.h"
#include "platform/system/files.h"
#include "shell/shell_service.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/table/text_table.h"
#include "texts/texts_state.h"

#include <filesystem>
#include <system_error>

namespace {

// A folder of its own for each mail: the attachment is the project as it
// is now, never a file an earlier mail or save left behind.
std::string fresh_mail_attachment()
{
    if (f_ProgressActive()) return {};
    std::error_code ec;
    const std::string parent = std::filesystem::temp_directory_path(ec).string();
    const std::string folder = vx::sys::make_temp_folder(ec ? std::string("/tmp") : parent, "vbx_mail.");
    if (folder.empty()) return {};
    vx::gAddressPages.MailFolders.push_back(folder);
    const std::string file = folder + "/vbx_ACT.vbq";
    return f_SaveProjectPacked(file, false) && vx::sys::is_file(file) ? file : std::string();
}

} // namespace

void P_MailProjectToAddress(std::int32_t a)
{
    if (a < 1 || a > 4) return;
    const std::string attachment = fresh_mail_attachment();
    const auto& address = EDaten.AdrE.SubAdresse[a];
    const std::string recipient = vx::trim_text(address.Item[15].Text);
    const std::string subject = f_ProgramTitle(0) + " - " + f_Text1(st[1967]);
    std::string body = f_MeldText(40090);
    vx::replace_first(body, "%%", "vbx_ACT.vbq");
    const std::string salutation = address.Item[9].Text;
    if (!salutation.empty()) body = salutation + ", " + f_LowerFirst(body);
    try {
        f_MapiSendMail("", recipient, subject, body, attachment);
    } catch (...) {
        // The mail program's fault is not the project's: nothing to report.
    }
}

void P_MailProject() { P_MailProjectToAddress(1); }

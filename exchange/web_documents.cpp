#include "exchange/web_documents.h"

#include "core/environment/environment_state.h"
#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "core/environment/settings.h"
#include "core/files/file_load_save.h"
#include "core/files/file_utils.h"
#include "core/ids/page_ids.h"
#include "core/records/working_records.h"
#include "core/text/text_case.h"
#include "core/text/text_helpers.h"
#include "exchange/online_services.h"
#include "platform/http/http.h"
#include "platform/system/files.h"
#include "platform/system/system.h"
#include "shell/editions/editions.h"
#include "shell/start/startup.h"
#include "texts/messages/messages.h"
#include "texts/table/markup.h"
#include "texts/texts_state.h"
#include "ui/page_switch.h"

#include <filesystem>

namespace {

constexpr int kDownloadTries = 5;

std::int32_t language() { return UserCfg.Sprache.Code; }

std::string doc_base() { return f_MakerBaseUrl() + "/d_downdoc/"; }

bool open_doc(const std::string& file) { return f_OpenInternetDocument(doc_base() + file, false); }

bool ends_with_extension(const std::string& upperUrl, const std::string& ext)
{
    const auto p = upperUrl.find(ext);
    return p != std::string::npos && p + ext.size() == upperUrl.size();
}

// The text begins with a scheme ("https:", "file:", "javascript:" ...).
bool has_scheme(const std::string& text)
{
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = text[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return true;
}

// A text without scheme made into an https address; "www." only in front of
// a bare host name.
std::string web_address_of(std::string text)
{
    P_UnmarkUmlautSpelling(text);
    if (has_scheme(text)) return text;
    if (vx::find_nocase(text, "www.") == std::string::npos && text.find('/') == std::string::npos)
        text = "www." + text;
    return "https://" + text;
}

std::string product_doc(const std::string& folder, const std::string& name, const std::string& extension)
{
    std::string n = P_NormalizeUrlSlashes(name);
    if (!n.empty() && (n[0] == '>' || n[0] == '<')) n.erase(0, 1);
    return f_MakerBaseUrl() + "/d_downdoc/" + folder + "/" + n + extension;
}

// The folder for downloaded documents of this run.
std::string download_folder()
{
    std::string& f = vx::gOnline.DownloadFolder;
    if (f.empty() || !vx::sys::is_folder(f)) {
        std::error_code ec;
        const std::string parent = std::filesystem::temp_directory_path(ec).string();
        f = vx::sys::make_temp_folder(ec ? std::string("/tmp") : parent, "vorbex-docs-");
    }
    return f;
}

bool from_maker(const std::string& url)
{
    const std::string base = f_MakerBaseUrl() + "/";
    return url.size() > base.size() && vx::cp1252_upper(url.substr(0, base.size())) == vx::cp1252_upper(base);
}

std::string geo_region()
{
    switch (CommonData0.GeoNat.Code) {
    case 10:
    case 11:
    case 12: return "de-de";
    case 30: return "fr-fr";
    case 40: return "it-it";
    case 50: return "es-es";
    case 60: return "pt-pt";
    case 70: return "nl-nl";
    case 80: return "da-dk";
    case 90: return "sv-se";
    default: return "en-gb";
    }
}

bool open_service(const std::string& name, bool ask, const std::string& tail = {})
{
    const std::string address = f_OutsideServiceAddress(name);
    if (address.empty()) return false;
    return f_OpenInternetDocument(address + tail, ask);
}

bool info(std::int64_t id, const std::string& title = "INTERNET", const std::string& value = {})
{
    return f_MeldOK(1, title, id, value.empty() ? TMeldArgs{} : TMeldArgs{value});
}

std::string din18160(const std::string& name) { return f_ProgramPath("DIN18160/" + name); }

} // namespace

std::string f_OutsideServiceAddress(const std::string& name)
{
    return vx::trim_blanks(f_GetSetting(HKEY_CURRENT_USER, vx::kVorbexKey, name));
}

bool f_OpenUrl(const std::string& text)
{
    if (vx::trim_blanks(text).empty()) return false;
    return vx::sys::open_url(web_address_of(vx::trim_blanks(text)));
}

bool f_OpenInternetDocument(const std::string& url, bool ask)
{
    if (url.empty()) return false;
    if (ask && !f_MeldOKCancel(1, "INTERNET", 10700, {url})) return false;
    const std::string u = vx::cp1252_upper(url);
    for (const char* ext : {".PDF", ".TXT", ".DOC", ".JPG"}) {
        if (ends_with_extension(u, ext) && from_maker(url)) return f_UrlDocumentDownloadOpen(url, url.substr(url.size() - 4));
    }
    return f_OpenUrl(url);
}

bool f_UrlDocumentDownloadOpen(const std::string& url, const std::string& extension)
{
    if (url.empty()) return false;
    // Only the maker's own documents are fetched and opened here.
    if (!from_maker(url)) return false;
    f_PurgeUrlCache(url);
    P_SetMeldById(1, "INTERNET", 20033);
    f_ShowMeld(false, 0);
    vx::sys::process_messages();
    std::string base = f_FileBaseName(f_UrlFileName(url));
    for (char& c : base)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32) c = '_';
    if (base.empty() || base == "." || base == "..") base = "document";
    const std::string folder = download_folder();
    bool opened = false;
    if (!folder.empty()) {
        const std::string file = folder + "/" + base + extension;
        // The tries share one limit: a server that does not answer holds
        // the window no longer than that.
        const vx::http::TTotalLimit limit(vx::gWebDocuments.DownloadLimitMs);
        for (int i = 0; i < kDownloadTries && !opened; ++i) {
            if (f_DownloadToFileEx(url, file)) opened = vx::sys::open_document(file);
            vx::sys::process_messages();
        }
    }
    if (!opened) f_MeldOK(3, "INTERNET", 20040, {P_LastUrlPart(url)});
    return opened;
}

bool f_DocumentHintOnce()
{
    auto& s = vx::gWebDocuments;
    if (s.DocumentHintShown) return true;
    s.DocumentHintShown = true;
    return f_MeldOK(1, f_Text1(st[113]), 10800, {" "});
}

std::string f_OrderFormCode(std::int32_t lang)
{
    static constexpr const char* kCodes[] = {"DEU", "ENG", "FRA", "ITA", "SPA", "POR", "NLD", "DAN",
                                             "SVE", "NOR", "GRI", "UNG", "POL", "TUR", "RUS", "SLK",
                                             "SLO", "CZE", "BUL", "KRO", "ROM", "FIN", "EUR"};
    if (lang == 1) return "deu";
    if (lang == 2) return "eng";
    if (lang >= 1 && lang <= 23) {
        const std::string slashed = std::string("/") + kCodes[lang - 1] + "/";
        if (std::string("/DEU//ENG//FRA//ITA//SPA//POR//NLD//DAN//SVE//NOR//GRI/").find(slashed) != std::string::npos)
            return "eur1";
    }
    return "eur2";
}

bool f_OpenWebDocument(std::int32_t number, const std::string& url, bool askHint)
{
    vx::gWebDocuments.Requests.push_back({number, url, askHint});
    P_Log("Dokument " + std::to_string(number) + " " + url);
    if (!UiVisible) return false;
    if (!f_InternetAvailable()) {
        info(20031);
        return false;
    }
    const bool de = language() == 1;
    const std::string base = f_MakerBaseUrl();
    switch (number) {
    case 2: return open_doc(de ? "tolm_agb_deu.pdf" : "tolm_agb_eng.pdf");
    case 3: return open_doc(de ? "tolm_portalnutz_deu.pdf" : "tolm_portalnutz_eng.pdf");
    case 4:
    case 138: return open_doc("info_update_deu.pdf");
    case 5: return open_doc("Feinstaubfilter_Berueksichtigung_in_der_Berechnung.pdf");
    case 6: {
        std::string address = f_OutsideServiceAddress("TopographicMapUrl");
        if (address.empty()) return false;
        vx::replace_all(address, "{region}", geo_region());
        return f_OpenInternetDocument(address, false);
    }
    case 98: return f_OpenInternetDocument(f_HomepageDownloadUrl(), false);
    case 102:
    case 129: return open_doc("info_modul_bimschv_deu.pdf");
    case 103: return open_doc("daterf_efb1_deu.pdf");
    case 104: return open_doc("daterf_efb2_deu.pdf");
    case 105:
        return open_doc(de ? "tolm_data_feu_deu.xls" : language() == 3 ? "tolm_data_feu_fra.xls" : "tolm_data_feu_eng.xls");
    case 106: return open_doc(de ? "tolm_data_scho_deu.xls" : "tolm_data_scho_eng.xls");
    case 107: return open_doc("order_vorbex_" + f_OrderFormCode(language()) + ".pdf");
    case 108:
        return open_doc(f_Edition10() ? "order_service_wosk_deu.pdf" : de ? "order_service_deu.pdf" : "order_service_eng.pdf");
    case 109: return open_doc("tolm-vorbex-de-handbuch.pdf");
    case 110: return open_doc("tolm-vorbex-en-manual.pdf");
    case 111: return open_doc("tolm-vorbex-fr-introduction.pdf");
    case 112: return open_doc("tolm-vorbex-tr-kitap.pdf");
    case 113: return open_doc("tolm_portal_userinfo.pdf");
    case 114: return f_OpenInternetDocument(base + "/index_deu_seminar.html", false);
    case 115: return open_service("SeminarUrl", false, "/userfiles/downloads/2023_Muenchen.pdf");
    case 116: return f_OpenInternetDocument(base + "/portal/de/index.html", false);
    case 117: return f_OpenInternetDocument(base + "/index_deu_faq.html", false);
    case 118: return f_OpenInternetDocument(base + "/index_deu_manual.html", false);
    case 119: return f_OpenInternetDocument(base + "/elearning/Anwendungsbereich/player.html", false);
    case 120: return f_OpenInternetDocument(base + "/elearning/LageDerMuendung/player.html", false);
    case 121: return f_OpenInternetDocument(base + "/elearning/Druckbedingung/player.html", false);
    case 122: return f_OpenInternetDocument(base + "/elearning/Temperaturbedingung/player.html", false);
    case 123: return open_service("FlashPlayerUrl", false);
    case 124: return open_service("SweepDirectoryUrl", true, "?nav=newland");
    case 125: return open_service("PdfPrinter1Url", true, "/?site=download");
    case 126: return open_service("PdfPrinter2Url", true, "/xpDownload.html");
    case 127: return open_service("PdfPrinter3Url", true, "/download");
    case 128: return open_doc("order_modul_go_deu.pdf");
    case 130: return open_doc("order_modul_bimschv_deu.pdf");
    case 131: return open_doc("info_modul_tessmar_deu.pdf");
    case 132: return open_doc("order_modul_tessmar_deu.pdf");
    case 133: return f_OpenInternetDocument(url, false);
    case 134:
    case 135:
    case 136:
    case 137:
        if (askHint && !f_DocumentHintOnce()) return false;
        return f_OpenInternetDocument(url, false);
    case 156: return open_service("RemoteSupportDownloadUrl", false);
    default: return false;
    }
}

std::string P_DocUrlLE(const std::string& name, const std::string& extension) { return product_doc("LE", name, extension); }
std::string P_DocUrlCE(const std::string& name, const std::string& extension) { return product_doc("CE", name, extension); }
std::string P_DocUrlZUL(const std::string& name, const std::string& extension)
{
    return product_doc("ZUL", name, extension);
}

std::string f_HomepageIndexUrl()
{
    if (f_Edition90() || f_Edition160() || f_Edition100()) {
        const std::string own = f_OutsideServiceAddress("EditionHomepage" + std::to_string(EditionCode));
        if (!own.empty()) return own;
    }
    const std::int32_t l = language();
    return f_MakerBaseUrl() + (l == 1 ? "/index_deu.html" : l == 3 ? "/index_fra.html" : "/index_eng.html");
}

std::string f_HomepageDownloadUrl()
{
    const std::int32_t l = language();
    return f_MakerBaseUrl() +
           (l == 1 ? "/index_deu_download.html" : l == 3 ? "/index_fra_download.html" : "/index_eng_download.html");
}

std::string f_HomepageDomain()
{
    std::string u = f_HomepageIndexUrl();
    const auto w = vx::find_nocase(u, "/www.");
    if (w != std::string::npos) u.erase(0, w + 1);
    const auto slash = u.find('/');
    return slash == std::string::npos ? u : u.substr(0, slash);
}

bool f_OpenCertifiedDeviceList(const std::string& manufacturer)
{
    const std::string address = f_OutsideServiceAddress("CertifiedDeviceListUrl");
    if (address.empty()) return false;
    return vx::sys::open_url(address + "/geraete/liste?hersteller=" + vx::http::percent_encode(manufacturer));
}

bool f_SendMail(const std::string& recipient, const std::string& body, const std::string& subject)
{
    std::string to = recipient;
    P_UnmarkUmlautSpelling(to);
    std::string text = body;
    vx::replace_all(text, "\r\n", "\n");
    std::string encodedTo = vx::http::percent_encode(to);
    vx::replace_all(encodedTo, "%40", "@");
    vx::sys::open_mailto("mailto:" + encodedTo + "?subject=" + vx::http::percent_encode(subject) +
                         "&body=" + vx::http::percent_encode(text));
    return true;
}

bool f_MapiSendMail(const std::string& /*name*/, const std::string& recipient, const std::string& subject,
                    const std::string& body, const std::string& attachment)
{
    vx::sys::TMailRequest mail;
    mail.Recipient = recipient;
    P_UnmarkUmlautSpelling(mail.Recipient);
    mail.Subject = subject;
    mail.Body = body;
    if (!attachment.empty()) {
        if (!vx::sys::is_file(attachment)) return false;
        mail.Attachments.push_back(attachment);
    }
    return vx::sys::send_mail(mail);
}

std::int32_t f_ContactMailFinding(const std::string& recipient, const std::string& subject, const std::string& body,
                                  const std::string& attachment)
{
    std::int32_t finding = 0;
    // The address comes from a setting: only a plain address, never a
    // mailto text that could carry attachments or recipients of its own.
    if (recipient.size() <= 5 || !vx::sys::is_plain_mail_address(recipient))
        finding = 20240;
    else if (subject.size() <= 3)
        finding = 20242;
    else if (body.size() < 32)
        finding = 20244;
    if (!attachment.empty() && !vx::sys::is_file(attachment)) finding = 20246;
    return finding;
}

void P_SendContactMail()
{
    const std::string recipient = f_OutsideServiceAddress("ServiceMail");
    const std::string subject = UserCfg.eMailBetrifft.Text;
    const std::string body = UserCfg.eMailNachricht.Text;
    std::string attachment;
    if (UserCfg.eMailAnlage.Code == 1) {
        attachment = f_UserPath("vbx_ACT.vbq");
        // The project goes out as it is now, saved afresh for this mail.
        vx::sys::remove_file(attachment);
        f_SaveProjectPacked(attachment, false);
    } else if (UserCfg.eMailAnlage.Code == 2) {
        attachment = f_ProgramPath("vbx_err.txt");
    }
    if (const std::int32_t finding = f_ContactMailFinding(recipient, subject, body, attachment); finding != 0) {
        f_MeldOK(3, "", finding);
        // The contact page opens with the field to mend active; the service
        // address is no field of the page.
        TValueRec field;
        if (finding == 20242) field = &UserCfg.eMailBetrifft;
        else if (finding == 20244) field = &UserCfg.eMailNachricht;
        else if (finding == 20246) field = &UserCfg.eMailAnlage;
        P_GotoPage(page_id::Support, false, false, field);
        return;
    }
    if (!f_MapiSendMail("Tolm-Team", recipient, subject, body, attachment)) info(20220, "");
}

bool f_RemoteSupportPresent() { return vx::sys::is_file(f_ProgramPath("gast_4.exe")); }

bool f_StartRemoteSupport()
{
    if (!f_RemoteSupportPresent()) return false;
    if (!vx::sys::spawn_detached({f_ProgramPath("gast_4.exe")})) {
        info(93230, f_Text1(st[1949]));
        return false;
    }
    vx::gWebDocuments.AskBeforeSlides = false;
    return true;
}

bool f_Din18160SlidesPresent()
{
    return vx::sys::is_file(din18160("ppview32.exe")) && vx::sys::is_file(din18160("din18160.ppt"));
}

bool f_ShowDin18160Slides()
{
    if (!f_Din18160SlidesPresent()) {
        info(93220, f_Text1(st[1949]));
        return false;
    }
    auto& s = vx::gWebDocuments;
    if (s.AskBeforeSlides && !f_MeldOKCancel(1, f_Text1(st[1949]), 93210)) return false;
    if (!vx::sys::spawn_detached({din18160("ppview32.exe"), din18160("din18160.ppt")})) {
        info(93230, f_Text1(st[1949]));
        return false;
    }
    s.AskBeforeSlides = false;
    return true;
}

bool f_Din18160PdfPresent() { return vx::sys::is_file(din18160("DIN18160 Folien.pdf")); }

bool f_ShowDin18160Pdf()
{
    const std::string title = f_Text1(st[1949]);
    if (!f_Din18160PdfPresent()) {
        f_MeldOK(3, title, 93320);
        return false;
    }
    auto& s = vx::gWebDocuments;
    if (s.AskBeforePdf) {
        s.AskBeforePdf = false;
        if (!f_MeldOKCancel(1, title, 93310)) return false;
    }
    if (!f_OpenPdf(din18160("DIN18160 Folien.pdf"))) {
        f_MeldOK(3, title, 93330);
        return false;
    }
    return true;
}

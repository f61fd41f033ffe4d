#pragma once
// The operations of the data exchange that the lower subsystems call:
// whether an automation run or a job is under way and in which mode.
// Declarations only: the automation state stays in exchange/automation.h,
// and this header includes nothing above the core.
#include "core/base/arr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx::widgets {
class TBitmap;
}

// The folder loop or the web engine runs (0: neither).
extern std::uint8_t& AutomatRunning;
// The job holds the key "Engine".
extern bool& JobEngineMode;
// The 2013 draft of the multiple-inlet method applies.
extern bool& JobDraft2013;
// A job file is being read.
extern bool& ParsingJob;
// The program runs the set-up of the web engine (run mode 7).
bool f_AutomatNachSetupStarten();
// The folder loop repeats (run modes 1, 3, 8 and 9).
bool f_AutomatLoopMode();
// What the last job's answer would say besides its result: why the first
// refused project file was not used (an error), else the notices on the
// lines that were not taken (a warning). Shown to the user when show is set;
// false when there is nothing to say.
bool f_TellJobFindings(bool show);
// Mails the project to the first project address (the mail button of the
// result, combustion-air network and ceramic-liner result pages).
void P_MailProject();

// The openers of outside documents, web pages and mails
// (exchange/web_documents.cpp).
// The address of an outside service (documents 6, 115, 123..127, 156, the
// certified-device list, the edition firms' sites, the service mail): a
// setting "<name>" of the program; empty when not configured.
std::string f_OutsideServiceAddress(const std::string& name);

bool f_OpenUrl(const std::string& text);
bool f_OpenInternetDocument(const std::string& url, bool ask);
bool f_UrlDocumentDownloadOpen(const std::string& url, const std::string& extension);
// Opens the document or web page of the number; false when the number names
// none, no connection exists or nothing could be opened.
bool f_OpenWebDocument(std::int32_t number, const std::string& url, bool askHint);
bool f_DocumentHintOnce();

std::string P_DocUrlLE(const std::string& name, const std::string& extension);
std::string P_DocUrlCE(const std::string& name, const std::string& extension);
std::string P_DocUrlZUL(const std::string& name, const std::string& extension);
std::string f_HomepageIndexUrl();
std::string f_HomepageDownloadUrl();
std::string f_HomepageDomain();
// The order-form code of a language: "deu", "eng", "eur1" or "eur2".
std::string f_OrderFormCode(std::int32_t language);
bool f_OpenCertifiedDeviceList(const std::string& manufacturer);

// A "mailto:" link with the percent-encoded parts; always true.
bool f_SendMail(const std::string& recipient, const std::string& body, const std::string& subject);
bool f_MapiSendMail(const std::string& name, const std::string& recipient, const std::string& subject,
                    const std::string& body, const std::string& attachment);
// The message id of the first finding of the contact mail, 0 when it may be
// sent.
std::int32_t f_ContactMailFinding(const std::string& recipient, const std::string& subject,
                                  const std::string& body, const std::string& attachment);
void P_SendContactMail();

bool f_RemoteSupportPresent();
bool f_StartRemoteSupport();
bool f_Din18160SlidesPresent();
bool f_ShowDin18160Slides();
bool f_Din18160PdfPresent();
bool f_ShowDin18160Pdf();

// The partner-program interfaces (exchange/partner_interface.cpp).
// The interface mode of this run (0 none; 1..11 the partner keywords), the
// project file of the exchange and whether the Wosk exchange ini was missing.
extern std::int32_t& InterfaceMode;
extern std::string& ExchangeProjectFile;
extern bool& WoskIniMissing;
// The interface mode of the start arguments (ParamTable); may put "OLK" in
// front of the arguments or take them from the Wosk exchange ini.
std::uint8_t f_DetectInterfaceMode();
// After the start page is shown: the installed partner programs, then the
// run of the interface mode.
void P_DetectPartnerPrograms();
bool f_RunInterfaceMode();
// The run of the interface mode at start succeeded.
bool f_PartnerInterfaceSucceeded();
// The keyword of an interface mode (1..11), empty for others.
std::string f_InterfaceKeyword(std::int32_t mode);

// Fills project address a from the lines b..b+6 of a list (three name
// lines among b..b+4, street, postcode and town); every line is first cut
// before "//" and trimmed. True when any of those lines holds text.
bool f_ReadOlkAddress(std::int32_t a, const std::vector<std::string>& lines, std::int32_t first);
// The addresses of the Meridax address file "tolm.exp" in the partner's
// folder (the folder is a setting; no library of the partner is loaded).
bool f_ImportMeridaxAddresses();
// Starts the quotation program and waits for its exchange file (with a
// time limit and Cancel); true when the file was read.
bool f_HarbontRoundTrip(std::int32_t a);
bool f_ExchangeKind4or6();

// The online services: downloads and the portal index
// (exchange/online_services.cpp).
// The maker's web site and the portal, without trailing "/".
std::string f_MakerBaseUrl();
std::string f_PortalBaseUrl();

// The part after the last "/" (the whole text without one).
std::string P_LastUrlPart(const std::string& url);
// Caches are bypassed by every request; kept for the callers, always true.
bool f_PurgeUrlCache(const std::string& url);
// Downloads to a file (its folder created when missing), without messages.
bool f_DownloadToFileEx(const std::string& url, const std::string& file);
// The lines of a text of more than 100 bytes; none for a shorter body or a
// failure.
std::optional<std::vector<std::string>> f_DownloadTextList(const std::string& url);
// A JPEG picture of at least 1266 bytes; none otherwise.
bool f_DownloadJpeg(const std::string& url, vx::widgets::TBitmap& picture);
// The web site answers "handshake.txt".
bool f_InternetAvailable();

// ---- portal index ----
std::string P_PortalIndexUrl();
bool f_LoadPortalIndex();
bool f_PortalIndexLoaded();
bool f_PortalKeyKnown(const std::string& line);
int f_PortalIndexFind(const std::string& key, const std::string& endText);
std::string P_PortalKey(std::int32_t base, std::int32_t number, const std::string& name);
std::string P_PortalGeneralEntry(const std::string& key);
std::string P_PortalPictureUrl(const std::string& key);
std::string P_PortalProductPictureUrl(std::int32_t base, std::int32_t number, const std::string& name);
std::string P_PortalFileUrl(const std::string& name);
std::string P_NormalizeUrlSlashes(const std::string& text);

// The project addresses (exchange/address_pages.cpp).
// Empties the Id (code 0, no text), the 20 items and the remark of address
// no (1..4); other numbers do nothing.
void P_ClearAddress(std::int32_t no);
// Items 1..5 joined by single blanks, empty items left out.
std::string f_AddressOneLine(std::int32_t kind);
// Copies the whole recipient (address 1) into address `to` (2..4).
void P_CopyRecipientTo(std::int32_t to);
// Copies the recipient into the current address, then refreshes the page.
void P_TakeOverRecipient();
void P_CopyRecipientToSite();
void P_CopyRecipientToSweep();
void P_CopyRecipientToFirm();
// The operator's designation (BetreiberBez) goes to its next value 1..5,
// after 5 comes 1; the page is refreshed.
void P_NextAddressView();

// The automation result (exchange/automat_result.cpp): the grades of the
// calculation just run, for the diameter search of the variant calculation.
// The result keys in the order of AutomatGrades.
enum TAutomatGradeKey : std::int32_t {
    kErg = 1,
    kErgP = 2,
    kErgPMA = 3,
    kErgPMB = 4,
    kErgPMC = 5,
    kErgPMD = 6,
    kErgPME = 7,
    kErgPV = 8,
    kErgPS = 9,
    kErgPU = 10,
    kErgPRSS = 11,
    kErgPRSS1 = 12,
    kErgTIO = 13,
    kErgTIR = 14,
};
// The grades by TAutomatGradeKey: negative when the condition is not met,
// positive when it is met, 0 when it was not evaluated.
extern Arr<std::int32_t, 1, 14>& AutomatGrades;
// The chosen diameters (mm) of the diameter search; empty when not set.
extern Arr<std::string, 1, 3>& AutomatDOpt;
// All fourteen grades to 0.
void P_ResetAutomatResult();
// Fills AutomatGrades from the calculation just run; nothing when the input
// check left an error (the grades then stay as they are).
void P_CollectAutomatResult();

// The candidate lists of an automation job's diameter search, one text per
// structure kind (exchange/job_lists.h).
extern Arr<std::string, 1, 3>& JobDiameterList;
extern Arr<std::string, 1, 3>& JobThicknessList;
extern Arr<std::string, 1, 3>& JobThermalResList;
extern Arr<std::string, 1, 3>& JobRugosityList;
// Empties the texts of the candidate lists and of the chosen diameters; the
// calculation record's finalization releases them with its own.
void P_ClearJobListTexts();

// The web pages (exchange/web_pages.cpp).
// The next contact-mail page starts with a fresh form.
void P_ContactMailFreshStart();

// The address list (exchange/address_list.cpp).
// Stores project address no (1..4) in the list: a display name shorter
// than three characters is refused; an entry of the same name and town is
// replaced only when the user agrees; a failed write says so instead of
// reporting the address stored. On success the page form closes.
void P_SaveAddressToUserList(std::int32_t no);

// The automation runs (exchange/automation_runs.cpp).
void P_AutomatLoop();
void P_WebEngineStart();
void P_WebEngineTick();
void P_WebEngineStop();
// The caller token of a portal start: "<unix seconds>.<nonce>.<hex HMAC>",
// the HMAC-SHA256 over "<unix seconds>.<nonce>" with the engine secret of
// the owner-only file "vbx_engine.key" beside the settings file. Accepted
// within five minutes of now, each nonce once, also across runs of the
// program (the owner-only file "vbx_engine.nonces" beside it).
bool f_CheckCallerToken(const std::string& token);

// The version gate (exchange/engine_version.cpp).
// ProgramVersion is above 2.12.00.
bool f_EngineVersionOk();
// That, and an automation run mode is set: the automation command is offered.
bool f_AutomatVersionOk();

// The job reader (exchange/job_reader.cpp).
// 1 parsed, go on; 0 not read, or AUTO/WEBAUTO = "0"; -1 AUTO/WEBAUTO = "-1".
// The stale file (an earlier answer) is deleted first; unless the mode is 9
// or 10 the job is copied to the move target (only deleted when that is
// empty) before it is parsed. Only a regular file is read, without waiting
// for anything else, and a job over the size limit is refused whole; the
// cause is left in gAutomation.JobReadError. A job whose copy into the move
// target fails stays where it is, is not parsed and sets
// gAutomation.JobNotTaken. A file handed over outside the loop and the web
// engine that holds no section of a job is left alone; a handed-over job's
// READ and SAVE names stay inside its own folder. Refused READ and SAVE
// names are collected in gAutomation.JobRefusals for the answer.
int f_ReadJobFile(const std::string& path, const std::string& moveTarget, const std::string& staleFile,
                  std::uint8_t mode);

// The text export (exchange/text_export.cpp).
// Writes the export for the overall grade (below 0 negative, 0 missing or
// faulty, above 0 positive); false when a file was due and could not be
// written. No file is due: true, nothing written.
bool P_Export(std::int32_t grade);
// The export is due at program end: the Wosk interface, an export switch
// "/X" above 0, the user's export option or a partner interface mode.
bool f_TextExportWanted();

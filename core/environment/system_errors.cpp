/*
 * Holds the system error messages and brings them to the user. P_SystemError takes a kind, which
 * selects the title and the severity, and a number, which selects the text; it then either shows a
 * message box or, where boxes are not allowed, writes errors to the protocol and the error output.
 * The texts are templates in which "//" stands for a line break and "%%" for the argument, and
 * each output path fills them in its own way. Which path is taken depends on the globals
 * MeldAllowed and ShowSystemErrors.
 */
#include "core/environment/system_errors.h"

#include "core/base/cp1252.h"
#include "core/context/core_context.h"
#include "core/environment/protocol.h"
#include "core/text/text_helpers.h"
#include "platform/system/system.h"
#include "texts/texts_service.h"

#include <cstdio>

namespace vx {

std::string system_error_text(std::int32_t number)
{
    // Texts in CP1252: \xFC u-umlaut, \xDF sharp s.
    switch (number) {
    case 12:
        // The literal is split after \xFC because a hex escape takes in every hex digit that
        // follows: the "c" of "ckgesetzt" would become part of it. The same holds before b, e and
        // f in the texts below, while letters such as h, l or n need no split.
        return "CommonData = %%//Dieser Registrierungseintrag ist ung\xFCltig und wird auf den "
               "Standardwert zur\xFC"
               "ckgesetzt.////This registry key is not valid and is reset to its default value.";
    case 13:
        return "CommonUser = %%//Dieser Registrierungseintrag ist ung\xFCltig und wird auf den "
               "Standardwert zur\xFC"
               "ckgesetzt.//Eventuell werden dadurch Benutzereinstellungen gel\xF6scht!////This "
               "registry key is not valid and is reset to its default value.//Maybe user data is "
               "also reset to default values!";
    case 21:
        return "Der zuletzt ausgew\xE4hlte Benutzer kann nicht registriert werden.//Der Eintrag %% "
               "in die Registrierung ist fehlgeschlagen.";
    case 30: return "Der Download kann nicht durchgef\xFChrt werden.//Grund: %%.";
    case 31:
        return "Der Download nach %% kann nicht durchgef\xFChrt werden.//Der angegebene Ordner "
               "existiert nicht und kann auch nicht erzeugt werden.";
    case 32: return "Im Ordner %% k\xF6nnen keine Daten gespeichert werden.";
    case 33:
        return "Ordner %%//In diesem Ordner k\xF6nnen keine Daten gespeichert werden.//Daher k\xF6nnen "
               "die Benutzereinstellungen nicht gesichert werden!";
    case 34:
        return "Parameter /U%%////Der User, der als Parameter in /U \xFC"
               "bergeben wurde, ist ung\xFCltig!//The User specified by parameter /U is not valid.!";
    case 35:
        return "Die Benutzerliste %% kann nicht angelegt werden.//Bitte pr\xFC"
               "fen Sie die Schreibrechte des Ordners.////The user list %% cannot be created.//Please "
               "check the write permissions of the folder.";
    // The braces limit the scope of t; without them the later case labels would jump past its
    // initialisation, which does not compile.
    case 40: {
        const std::string t = vx::gCoreContext.programTitle(0);
        return "Datei %% fehlt.////Unter Windows Vista ben\xF6tigt " + t + " diese Datei.//" +
               "Um den Fehler zu beheben, gehen Sie bitte folgenderma\xDF"
               "en vor://" +
               "Bitte de-installieren Sie zuerst das Programm " + t + "//" +
               "und installieren danach die Version 2.1.7 oder h\xF6her!////" +
               "Missing file %%.////" + "This file is required for " + t + " with Windows Vista.//" +
               "To solve this problem://" + "Please un-install the " + t + " program first,//" +
               "and then install version 2.1.7 or higher!////";
    }
    case 41: return "Datei %% fehlt.////Missing file %%.";
    case 100:
        return "Die verwendete Sprachtabelle passt nicht zur aktuellen//Programmversion. Bitte "
               "aktualisieren Sie Ihre Programm-//version m\xF6glichst bald mit der LiveUpdate "
               "Funktion.//W\xE4hlen Sie dazu den Men\xFCpunkt: Extras - LiveUpdate.////The current "
               "language table does not match the actual//programme version. Please update your "
               "programme version//using the built-in LiveUpdate function!//Please select menu "
               "item: Extras - LiveUpdate.";
    default: return "Unbekannter Fehler.";
    }
}

std::string system_error_box_text(std::int32_t number, const std::string& argument)
{
    std::string t = system_error_text(number);
    // Line breaks are replaced before the argument goes in, so a "//" inside a path or address
    // stays as it is. The blanks give each line a margin of three on both sides, and "////"
    // becomes two breaks, that is, an empty line between the German and the English text.
    replace_all(t, "//", "   \r\n   ");
    replace_all(t, "%%", argument);
    return "   " + t + "   ";
}

std::string system_error_title(std::int32_t kind)
{
    switch (kind) {
    case 2: return "WARNUNG";
    case 3: return "FEHLER";
    case 4: return "FEHLER / PROGRAMMABBRUCH";
    // An empty title makes P_SystemError show no box for this kind.
    default: return {};
    }
}

} // namespace vx

void P_SystemError(std::int32_t kind, std::int32_t number, const std::string& argument)
{
    // An error is said in every run mode: where no message may be shown,
    // in the protocol and on the error output (a warning stays in the
    // protocol's own lines).
    if (!MeldAllowed && kind >= 3) {
        std::string text = vx::system_error_text(number);
        // Breaks become blanks here so that the message stays one protocol line; number 41 reads
        // "Datei X fehlt.  Missing file X.", with two blanks from "////". The protocol receives
        // the text in CP1252, the error output in UTF-8.
        vx::replace_all(text, "//", " ");
        vx::replace_all(text, "%%", argument);
        P_Log(vx::system_error_title(kind) + ": " + text);
        std::fprintf(stderr, "%s: %s\n", vx::cp1252_to_utf8(vx::system_error_title(kind)).c_str(),
                     vx::cp1252_to_utf8(text).c_str());
        return;
    }
    if (!MeldAllowed) return;
    // Number 100 and kind 4 are shown regardless of ShowSystemErrors; the rest need it. Kind 3
    // with number 41 therefore stays silent when it is off, while kind 4 with number 40 appears.
    if (!(number == 100 || kind == 4 || ShowSystemErrors)) return;
    const std::string title = vx::system_error_title(kind);
    if (title.empty()) return;
    vx::sys::message_box(title, vx::system_error_box_text(number, argument));
}

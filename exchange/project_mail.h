#pragma once
// Sending the project by mail to one of its addresses: the project is saved
// packed in the user's folder and handed to the mail program as the
// attachment of a prepared mail.
#include <cstdint>

// Mails the project to item 15 of project address a (1..4); the mail
// program's send window shows the mail. Without a progress run the project
// is saved afresh as "vbx_ACT.vbq" into a folder of this mail's own and
// attached; during a progress run, or when the save fails, the mail goes
// without attachment. A failing mail program ends the sending without a word.
void P_MailProjectToAddress(std::int32_t a);

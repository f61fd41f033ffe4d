#pragma once
// The internet page (the maker's homepage button) and the contact page (a
// mail to the maker's service with a subject, a message and an attachment).
#include <cstdint>

class TvxForm;

namespace vx {
struct TWebPagesState {
    // Set by whoever opens the contact page for a new mail: the page starts
    // over with the general subject, no attachment and a prefilled message.
    bool ContactFreshStart = false;
    // The message of the contact page is rebuilt from this message id on the
    // next build (0: left as the user wrote it).
    std::int64_t ContactPrefillMessage = 0;
};
inline TWebPagesState gWebPages;
inline void reset_web_pages_state() { gWebPages = TWebPagesState{}; }
} // namespace vx

// The first message id of the subjects' prefill texts: a subject code c has
// the text of message kContactPrefillBase + c.
inline constexpr std::int64_t kContactPrefillBase = 1223000000;

void PA_InternetPage(TvxForm& form);
void PA_ContactMail(TvxForm& form);
// Opens the maker's homepage in the browser without asking.
void P_OpenHomepage();
// After a subject was chosen on the contact page: a subject with a code
// prefills the message on the page's next build.
void P_ContactSubjectChosen();
// Registers the builders of the internet and contact pages in the page table.
void P_RegisterWebPages();

#pragma once
// The shell's own information pages: the about page (15), the approval
// search (178) and the topic guide (179).
class TvxForm;

void PA_AboutPage(TvxForm& form);
// The mail button of the about page: the contact page opens on a fresh mail
// to the maker's support.
void P_AboutSupportMail();
void PA_ApprovalSearch(TvxForm& form);
void PA_WoFiGuide(TvxForm& form);
// Registers the builders of the three pages in the page table.
void P_RegisterInfoPages();

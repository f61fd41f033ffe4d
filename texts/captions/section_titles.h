#pragma once
// Titles of the blocks of data that pages, printouts, result tables and check
// messages show: the kind of item and the element letters it covers.
//
// A part selector picks the singular part of a text (1), its plural part (2)
// or the whole text (any other value). Letters are element letters of the
// digit alphabet; runs of three or more consecutive letters are compressed
// ("A...C").
#include <string>

std::string f_SectionTitle(const std::string& one, const std::string& several, const std::string& letters,
                           int part, const std::string& suffix);

// The installation has one item of the kind: the one-item caption (and the
// suffix); otherwise f_SectionTitle with the letters.
std::string f_WerzSectionTitle(const std::string& letters, int part, const std::string& suffix);
std::string f_WTSectionTitle(const std::string& letters, int part, const std::string& suffix);
std::string f_WAKSectionTitle(const std::string& letters, int part, const std::string& suffix);
std::string f_ARSectionTitle(const std::string& letters, int part, const std::string& suffix);
std::string f_VerSectionTitle(const std::string& letters, int part, const std::string& suffix);
std::string f_SchSectionTitle(const std::string& letters, int part, const std::string& suffix);
std::string f_KnoSectionTitle(const std::string& letters, int part, const std::string& suffix);

// Heat-generator data set i (1..30) titled in the plural part, with its
// category when asked, and the plural part of the suffix.
std::string f_WerzTitle(int i, const std::string& suffix, bool withCategory);
// Connecting-piece product a titled by the letters; kind b (1, 2) adds the
// connection kind of a pipe-in-shaft product.
std::string f_VerTitle(int a, int b, const std::string& suffix, const std::string& letters);
std::string f_SectionLetterTitle(int n);
// The row of heat generator w in the backflow and pressure tables: the
// heat generator and the junction b its flue gas runs to.
std::string f_SectionRangeTitle(int w, int b);
// kind 1 connecting piece, 2 chimney section; empty when the installation
// has only one item of the kind.
std::string f_ItemLetterCaption(int kind, int n);
// A caption followed by the word for section and a label, as the words read
// inside a line: "Vertical flue section 1" (German "Abgasleitung Abschnitt
// 1"); the text-table word starts a label with a capital.
std::string f_CaptionSection(const std::string& caption, const std::string& label);
std::string f_ConnectorOrFlueCaption(int kind);
std::string f_ProductKindCaption();
std::string f_ItemKindCaption(int kind);
std::string f_ItemKindText3(int kind);
std::string f_ItemKindsList();

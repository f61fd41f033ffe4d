#pragma once
// German terminology grammar: "((term [case][number], adjective, article,
// preposition))" placeholders become declined noun phrases whose noun depends
// on the regional variant (Schornstein / Rauchfang / Kamin) and on the project
// (Feuerstaette under EN 13384-2 instead of Waermeerzeuger).
#include <string>

void P_ExpandTerms(std::string& text);
std::string f_TermPhrase(const std::string& term, int kasus, int number, const std::string& adjective,
                         const std::string& article, const std::string& preposition);
std::string f_DeclinePronoun(const std::string& word, int kasus, int number, int gender);
bool f_IsTermKey(const std::string& word);
bool f_IsPronounForm(const std::string& word);
bool f_IsArticle(const std::string& word);
int f_TermVariantIndex(int type);
bool f_StartsUpperCase(const std::string& text);
char f_UpCaseChar(char c);

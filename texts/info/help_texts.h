#pragma once
// The text side of the help window: F1 and the help buttons, info texts by
// id, version notes, the manufacturer sheet and the field help of the
// catalogue pages, and the notices before printing. Nothing runs without the
// user interface.
#include "texts/info/info_texts.h"

#include <cstdint>
#include <string>

void P_ShowInfoText(const TInfoIds& ids, const std::string& title, const std::string& value, bool closeIfVisible,
                    bool show);
// One info id, shown (not closed) by a help button of a page.
void P_ShowInfoText(std::int32_t id, const std::string& title, const std::string& value = "");
// The help of the active element; a second call with closeIfVisible closes
// the window.
void P_ShowContextHelp(bool closeIfVisible, bool show);
void P_ShowInfoWindow(const vx::TInfoElement* element, const TInfoIds& ids, const std::string& title,
                      const std::string& value, bool closeIfVisible, bool show);
void P_ShowInfoTemplate600(char kind, const std::string& makerLine, const std::string& remark);
// The last three arguments are not used.
void P_ShowFieldHelp(std::int32_t fieldId, const std::string& helpText, const std::string& makerLine, char kind = ' ',
                     std::int32_t row = -1, const std::string& text = "");
std::int32_t f_PendingNoticeFlags();
void P_ShowPendingNotices(std::int32_t flags);

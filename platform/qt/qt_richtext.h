#pragma once
// The rich-edit control of the window layer on a QTextEdit: the control's
// document is shown in the text edit, and every edit the user makes there
// is handed back to the control as a new document, so the model stays the
// one truth. Raw groups (pictures) stand in the text edit as one object
// character each and come back unchanged.
#include "platform/richtext/rich_document.h"

#include <cstdint>

class QTextDocument;
class QWidget;

namespace vx::widgets {
class TRichEdit;
}

namespace vx::qt {

QWidget* make_rich_view(QWidget* parent, widgets::TRichEdit& control);
void mirror_rich_view(QWidget* view, widgets::TRichEdit& control, std::uint32_t dirty);
void release_rich_view(QWidget* view);

// The model document in a Qt text document, and back; the tables (fonts,
// colours, header groups) of base are kept and extended.
void document_to_qt(const rt::Document& document, QTextDocument& target);
rt::Document document_from_qt(const QTextDocument& source, const rt::Document& base);

} // namespace vx::qt

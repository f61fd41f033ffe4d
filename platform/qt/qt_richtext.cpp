/*
 * Keeps a rich-edit control's document and a QTextEdit in step, in both directions. A change in
 * the model rebuilds the whole text document; a user's edit converts the whole text document back
 * and replaces the model's. While one side is being written, loading_ mutes the view's signal
 * handlers, and shown_ remembers the document last exchanged, so an edit that comes back from the
 * control does not cause a reload. What Qt's formats cannot express (raw bytes, font numbers,
 * colour indexes) travels as custom properties on the character formats.
 */
#include "platform/qt/qt_richtext.h"

#include "platform/widgets/application.h"
#include "platform/widgets/rich_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include <cmath>

namespace vx::qt {
namespace {

// Property ids from UserProperty up are left to applications. These three let document_from_qt
// recover the exact table entries and bytes that document_to_qt put in, so their numbers must stay
// distinct.
constexpr int kRawProperty = QTextFormat::UserProperty + 1;
constexpr int kFontProperty = QTextFormat::UserProperty + 2;
constexpr int kColorProperty = QTextFormat::UserProperty + 3;
constexpr char32_t kObject = 0xFFFC;

// Twips to pixels at 96 dpi and back.
qreal px(std::int32_t twips) { return twips / 15.0; }
// Rounding to the nearest twip makes the round trip exact: 100 twips are 6.67 pixels, and 6.67 *
// 15 gives 100 again, where cutting off could lose one.
std::int32_t twips(qreal px) { return static_cast<std::int32_t>(std::lround(px * 15.0)); }

QString qtext(const std::u32string& s)
{
    std::u32string t = s;
    // U+2028 breaks the line inside a block; a newline character would make insertText start a new
    // block, and so a new paragraph in the model.
    for (char32_t& c : t)
        if (c == rt::kLineBreak) c = 0x2028;
    return QString::fromUcs4(t.data(), static_cast<qsizetype>(t.size()));
}

std::u32string utext(const QString& s)
{
    const QList<uint> ucs = s.toUcs4();
    std::u32string t;
    t.reserve(static_cast<std::size_t>(ucs.size()));
    for (uint c : ucs) {
        // Object characters and control characters other than tab are dropped, so they never
        // become model text.
        if (c == 0x2028) t.push_back(rt::kLineBreak);
        else if (c != kObject && (c >= 0x20 || c == '\t')) t.push_back(static_cast<char32_t>(c));
    }
    return t;
}

QTextBlockFormat block_format(const rt::ParaFormat& p)
{
    QTextBlockFormat f;
    switch (p.Alignment) {
    case rt::Align::Left: f.setAlignment(Qt::AlignLeft); break;
    case rt::Align::Centre: f.setAlignment(Qt::AlignHCenter); break;
    case rt::Align::Right: f.setAlignment(Qt::AlignRight); break;
    case rt::Align::Justify: f.setAlignment(Qt::AlignJustify); break;
    }
    f.setLeftMargin(px(p.LeftIndent));
    f.setRightMargin(px(p.RightIndent));
    f.setTextIndent(px(p.FirstIndent));
    QList<QTextOption::Tab> tabs;
    for (auto t : p.Tabs) tabs.append(QTextOption::Tab(px(t), QTextOption::LeftTab));
    f.setTabPositions(tabs);
    return f;
}

rt::ParaFormat para_format(const QTextBlockFormat& f)
{
    rt::ParaFormat p;
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    p.Alignment = (a & Qt::AlignHCenter) ? rt::Align::Centre
                  : (a & Qt::AlignRight) ? rt::Align::Right
                  : (a & Qt::AlignJustify) ? rt::Align::Justify
                                           : rt::Align::Left;
    p.LeftIndent = twips(f.leftMargin());
    p.RightIndent = twips(f.rightMargin());
    p.FirstIndent = twips(f.textIndent());
    for (const auto& t : f.tabPositions()) p.Tabs.push_back(twips(t.position));
    return p;
}

QTextCharFormat char_format(const rt::Document& d, const rt::CharFormat& c)
{
    QTextCharFormat f;
    for (const auto& font : d.Fonts)
        if (font.Number == c.Font) f.setFontFamilies({qtext(font.Name)});
    // The number is kept even when the font table has no entry for it and no family was set;
    // model_format then returns it unchanged.
    f.setProperty(kFontProperty, c.Font);
    // Sizes are in half-points: 24 gives 12 points, which is also the size used for zero or less.
    f.setFontPointSize(c.Size > 0 ? c.Size / 2.0 : 12.0);
    f.setFontWeight(c.Bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(c.Italic);
    f.setFontUnderline(c.Underline);
    f.setProperty(kColorProperty, c.Color);
    // Index 0, an index outside the table and an automatic entry set no foreground, so the text
    // takes the view's own colour. The index itself is still stored in the property above.
    if (c.Color > 0 && static_cast<std::size_t>(c.Color) < d.Colors.size()) {
        const auto& col = d.Colors[static_cast<std::size_t>(c.Color)];
        if (!col.Automatic) f.setForeground(QColor(col.Red, col.Green, col.Blue));
    }
    return f;
}

// The way back from char_format. It may add to the font and colour tables of d, so d must be the
// document that will own the returned numbers.
rt::CharFormat model_format(rt::Document& d, const QTextCharFormat& f)
{
    rt::CharFormat c;
    c.Bold = f.fontWeight() >= QFont::Bold;
    c.Italic = f.fontItalic();
    c.Underline = f.fontUnderline();
    c.Size = f.fontPointSize() > 0 ? static_cast<std::int32_t>(std::lround(f.fontPointSize() * 2)) : 24;
    const QStringList families = f.fontFamilies().toStringList();
    const std::u32string face = families.isEmpty() ? std::u32string() : utext(families.front());
    c.Font = d.DefaultFont;
    if (f.hasProperty(kFontProperty)) c.Font = f.property(kFontProperty).toInt();
    bool known = false;
    // The stored number counts only while its table entry still names the face in the format;
    // otherwise the face is looked up by name below.
    for (const auto& font : d.Fonts)
        if (font.Number == c.Font) known = face.empty() || font.Name == face;
    if (!known && !face.empty()) c.Font = rt::font_index(d, face);
    c.Color = f.hasProperty(kColorProperty) ? f.property(kColorProperty).toInt() : 0;
    if (f.foreground().style() != Qt::NoBrush) {
        const QColor q = f.foreground().color();
        // A stored index whose entry has this very colour is kept, so text does not move to
        // another entry of equal colour. Otherwise color_index supplies the index.
        const bool same = c.Color > 0 && static_cast<std::size_t>(c.Color) < d.Colors.size() &&
                          d.Colors[static_cast<std::size_t>(c.Color)] ==
                              rt::ColorEntry{false, static_cast<std::uint8_t>(q.red()),
                                             static_cast<std::uint8_t>(q.green()), static_cast<std::uint8_t>(q.blue())};
        if (!same)
            c.Color = rt::color_index(d, static_cast<std::uint8_t>(q.red()), static_cast<std::uint8_t>(q.green()),
                                      static_cast<std::uint8_t>(q.blue()));
    }
    return c;
}

// Offsets of the model skip the object characters of raw groups.
std::size_t model_offset(const QTextBlock& b, int posInBlock)
{
    const QString t = b.text();
    // In a block "ab", object, "cd", position 4 is model offset 3, as the object is not counted.
    std::size_t n = 0;
    for (int i = 0; i < posInBlock && i < t.size(); ++i)
        if (t[i].unicode() != kObject) ++n;
    return n;
}

// The reverse of model_offset. It stops once enough characters are counted, so a position next to
// an object lands in front of it: offset 2 in "ab", object, "cd" gives 2, offset 3 gives 4. An
// offset past the end gives the block's end, an unknown paragraph the document's start.
int qt_position(const QTextDocument& d, const widgets::TRichPos& p)
{
    const QTextBlock b = d.findBlockByNumber(static_cast<int>(p.Paragraph));
    if (!b.isValid()) return 0;
    const QString t = b.text();
    std::size_t n = 0;
    int i = 0;
    for (; i < t.size() && n < p.Offset; ++i)
        if (t[i].unicode() != kObject) ++n;
    return b.position() + i;
}

// The text edit behind one control. It does not own the control; control_ turns null on detach,
// and the handlers then leave the model alone.
class RichView : public QTextEdit {
public:
    RichView(QWidget* parent, widgets::TRichEdit* control) : QTextEdit(parent), control_(control)
    {
        // Pasted text arrives without formatting, so a paste brings in no foreign fonts, tables or
        // images.
        setAcceptRichText(false);
        setFrameStyle(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        connect(this, &QTextEdit::textChanged, this, [this] { text_changed(); });
        connect(this, &QTextEdit::cursorPositionChanged, this, [this] { selection_changed(); });
        connect(this, &QTextEdit::selectionChanged, this, [this] { selection_changed(); });
        reload();
    }
    ~RichView() override
    {
        // Qt may delete the view along with its parent; the control must not keep a handle to a
        // dead widget.
        if (control_) control_->Handle = nullptr;
    }
    void detach() { control_ = nullptr; }

protected:
    // Esc and F1 belong to the program (the form sees them first).
    void keyPressEvent(QKeyEvent* e) override
    {
        if (control_ && (e->key() == Qt::Key_Escape || e->key() == Qt::Key_F1)) {
            widgets::deliver_key_down(*control_, e->key() == Qt::Key_Escape ? widgets::kKeyEscape : widgets::kKeyF1, 0);
            return;
        }
        QTextEdit::keyPressEvent(e);
    }

public:
    void reload()
    {
        if (!control_) return;
        // Set before the rebuild: clearing and filling the text fires change and cursor signals,
        // which would otherwise write a half-built document and a wrong selection into the control
        // before the selection is read below.
        loading_ = true;
        setReadOnly(control_->ReadOnly);
        document_to_qt(control_->Document(), *document());
        shown_ = control_->Document();
        QTextCursor c(document());
        c.setPosition(qt_position(*document(), control_->SelStart()));
        c.setPosition(qt_position(*document(), control_->SelEnd()), QTextCursor::KeepAnchor);
        setTextCursor(c);
        loading_ = false;
    }
    void follow()
    {
        // A reload throws away the undo history, so it is done only when the contents really
        // differ from what is shown.
        if (control_ && !(control_->Document() == shown_)) reload();
    }

private:
    void text_changed()
    {
        if (loading_ || !control_) return;
        rt::Document d = document_from_qt(*document(), control_->Document());
        // Recorded before the control is told, so a follow() set off by ReplaceDocument finds both
        // documents equal and leaves the text being edited alone.
        shown_ = d;
        loading_ = true;
        control_->ReplaceDocument(std::move(d));
        loading_ = false;
        // Sent after the new document, so that the offsets refer to text the control already has.
        selection_changed();
    }
    void selection_changed()
    {
        if (loading_ || !control_) return;
        const QTextCursor c = textCursor();
        auto pos = [this](int p) {
            const QTextBlock b = document()->findBlock(p);
            return widgets::TRichPos{static_cast<std::size_t>(b.blockNumber()), model_offset(b, p - b.position())};
        };
        loading_ = true;
        control_->Select(pos(c.selectionStart()), pos(c.selectionEnd()));
        loading_ = false;
    }

    widgets::TRichEdit* control_;
    rt::Document shown_;
    bool loading_ = false;
};

} // namespace

void document_to_qt(const rt::Document& d, QTextDocument& target)
{
    target.clear();
    QTextCursor cur(&target);
    for (std::size_t i = 0; i < d.Paragraphs.size(); ++i) {
        const auto& p = d.Paragraphs[i];
        // A cleared document still has one empty block. The first paragraph takes it over;
        // inserting a block here too would put a blank paragraph in front.
        if (i == 0) cur.setBlockFormat(block_format(p.Format));
        else cur.insertBlock(block_format(p.Format));
        for (const auto& s : p.Spans) {
            if (s.IsRaw()) {
                QTextCharFormat f;
                f.setProperty(kRawProperty, QByteArray(s.Raw.data(), static_cast<qsizetype>(s.Raw.size())));
                cur.insertText(QString(QChar(static_cast<char16_t>(kObject))), f);
            } else {
                cur.insertText(qtext(s.Text), char_format(d, s.Format));
            }
        }
    }
}

rt::Document document_from_qt(const QTextDocument& source, const rt::Document& base)
{
    // Copying base keeps everything but the paragraphs, and the font and colour numbers stored in
    // the formats stay valid against its tables.
    rt::Document d = base;
    d.Paragraphs.clear();
    for (QTextBlock b = source.begin(); b.isValid(); b = b.next()) {
        rt::Paragraph p;
        p.Format = para_format(b.blockFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            const QTextCharFormat f = frag.charFormat();
            if (f.hasProperty(kRawProperty)) {
                const QByteArray raw = f.property(kRawProperty).toByteArray();
                // Qt joins neighbouring characters of equal format into one fragment, so two
                // identical raw groups side by side arrive together; one span is made per object
                // character.
                for (QChar c : frag.text())
                    if (c.unicode() == kObject) {
                        rt::Span s;
                        s.Raw.assign(raw.constData(), static_cast<std::size_t>(raw.size()));
                        p.Spans.push_back(std::move(s));
                    }
                continue;
            }
            rt::append_text(p, model_format(d, f), utext(frag.text()));
        }
        d.Paragraphs.push_back(std::move(p));
    }
    // The result has at least one paragraph.
    if (d.Paragraphs.empty()) d.Paragraphs.emplace_back();
    return d;
}

QWidget* make_rich_view(QWidget* parent, widgets::TRichEdit& control) { return new RichView(parent, &control); }

void mirror_rich_view(QWidget* view, widgets::TRichEdit&, std::uint32_t dirty)
{
    // The cast relies on the view having come from make_rich_view.
    if (dirty & widgets::DirtyLook) static_cast<RichView*>(view)->follow();
}

void release_rich_view(QWidget* view)
{
    auto* v = static_cast<RichView*>(view);
    // Detached first, so the destructor leaves the control's Handle untouched.
    v->detach();
    delete v;
}

} // namespace vx::qt

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_key_filter.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_input_events.h"

#include "platform/widgets/application.h"
#include "platform/qt/qt_richtext.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/input_controls.h"
#include "platform/widgets/raster_canvas.h"
#include "platform/widgets/rich_edit.h"
#include "platform/widgets/window_moves.h"
#include "platform/regional/ui_language.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QFontDatabase>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QShowEvent>
#include <QWindow>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

#include <unistd.h>

namespace vx::qt {
using namespace vx::widgets;

namespace {

QFont qfont(const TFont& f)
{
    QFont q(QString::fromLatin1(font_family(f.Name)));
    // Sizes are points at 96 dpi whatever the screen says.
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.Size * 96.0 / 72.0))));
    q.setBold(f.Style & static_cast<std::uint8_t>(TFontStyle::Bold));
    q.setItalic(f.Style & static_cast<std::uint8_t>(TFontStyle::Italic));
    q.setUnderline(f.Style & static_cast<std::uint8_t>(TFontStyle::Underline));
    return q;
}

class QtCanvas : public TCanvas {
public:
    explicit QtCanvas(QPainter& p) : p_(p) {}
    void FillRect(const TRect& r) override
    {
        if (BrushColor != clNone) p_.fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), qcolor(BrushColor));
    }
    void FrameRect(const TRect& r) override
    {
        p_.setPen(qcolor(PenColor));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1);
    }
    void Line(int x1, int y1, int x2, int y2) override
    {
        p_.setPen(pen());
        p_.drawLine(x1, y1, x2, y2);
    }
    // Filled with the brush, the outline PenWidth wide inside the rectangle.
    void Rectangle(const TRect& r) override
    {
        FillRect(r);
        const int w = std::max(1, PenWidth);
        const QColor c = qcolor(PenColor);
        const int width = r.Right - r.Left, height = r.Bottom - r.Top;
        if (width <= 0 || height <= 0) return;
        p_.fillRect(QRect(r.Left, r.Top, width, std::min(w, height)), c);
        p_.fillRect(QRect(r.Left, r.Bottom - std::min(w, height), width, std::min(w, height)), c);
        p_.fillRect(QRect(r.Left, r.Top, std::min(w, width), height), c);
        p_.fillRect(QRect(r.Right - std::min(w, width), r.Top, std::min(w, width), height), c);
    }
    // Filled with the brush (even-odd) and outlined with the pen, as the
    // memory canvas paints it.
    void Polygon(const std::vector<TPoint>& points) override
    {
        if (points.empty()) return;
        QPolygon poly;
        for (const TPoint& t : points) poly << QPoint(t.X, t.Y);
        p_.setPen(pen());
        p_.setBrush(BrushColor == clNone || points.size() < 3 ? QBrush(Qt::NoBrush) : QBrush(qcolor(BrushColor)));
        p_.drawPolygon(poly, Qt::OddEvenFill);
        p_.setBrush(Qt::NoBrush);
    }
    void TextOut(int x, int y, const std::string& text) override
    {
        const QFont f = qfont(Font);
        p_.setFont(f);
        p_.setPen(qcolor(Font.Color));
        p_.drawText(x, y + QFontMetrics(f).ascent(), qstr(text));
    }
    void DrawPart(int x, int y, const TBitmap& b, int w, int h) override
    {
        if (b.empty() || w <= 0 || h <= 0) return;
        p_.drawImage(QPoint(x, y), qimage(b), QRect(0, 0, w, h));
    }
    int TextWidth(const std::string& text) override { return QFontMetrics(qfont(Font)).horizontalAdvance(qstr(text)); }
    int TextHeight(const std::string&) override { return QFontMetrics(qfont(Font)).height(); }

private:
    // Square ends and corners: a wide line covers PenWidth pixels across
    // and reaches past its end points by half the width.
    QPen pen() const { return QPen(qcolor(PenColor), std::max(1, PenWidth), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }
    QPainter& p_;
};

int key_code(const QKeyEvent& e)
{
    const int k = e.key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return kKeyF1 + (k - Qt::Key_F1);
    // The window system's codes of letters and digits are their ASCII codes.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
    switch (k) {
    case Qt::Key_Backspace: return kKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return kKeyPrior;
    case Qt::Key_PageDown: return kKeyNext;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    case Qt::Key_Menu: return kKeyApps;
    case Qt::Key_Plus: return (e.modifiers() & Qt::KeypadModifier) ? kKeyAdd : 0;
    default: return 0;
    }
}

// A control that paints every pixel of its rectangle: Qt then leaves out
// what lies beneath. A transparent one, a label and one without a colour of
// its own (clNone, a picture's frame) let it show through.
bool paints_all(const TControl& c)
{
    return !c.Transparent() && c.Kind != TControlKind::Label && c.Color() != clNone;
}

// The menu bar as shown: every visible item of the model in walking order
// with the action that shows it (a submenu's own action for a head).
struct TShownMenu {
    std::vector<std::pair<TMenuItem*, QAction*>> Entries;
    // The menus made for the bar; they go when the bar is built anew.
    std::vector<QPointer<QMenu>> Menus;
};

class View : public QWidget {
public:
    View(QWidget* parent, TControl* control) : QWidget(parent), control_(control)
    {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent, paints_all(*control));
        if (control->Kind == TControlKind::Form) setFocusPolicy(Qt::StrongFocus);
    }
    ~View() override
    {
        if (control_ && !IsClient) control_->Handle = nullptr;
    }
    const TControl* control() const { return control_; }
    void detach()
    {
        control_ = nullptr;
        if (Client) Client->detach();
    }
    // A form with a menu bar: the bar on top and the client area below it,
    // where the form's controls live.
    QMenuBar* MenuBar = nullptr;
    TShownMenu ShownMenu;
    std::vector<std::pair<const TMenuItem*, int>> MenuShape;
    View* Client = nullptr;
    bool IsClient = false;
    // The form's scroll bars, made when first shown.
    QScrollBar* HBar = nullptr;
    QScrollBar* VBar = nullptr;
    // The window's frame cannot be dragged (the form refuses resizing).
    bool SizeFixed = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!control_) return;
        {
            QPainter p(this);
            QtCanvas canvas(p);
            control_->Paint(canvas);
        }
        // Painting may change the model (a form hides its band under a
        // pattern); the views follow once this paint is done.
        QMetaObject::invokeMethod(qApp, [] { sync_views(); }, Qt::QueuedConnection);
    }
    bool event(QEvent* e) override
    {
        // Tab and Backtab are keys of the forms, not focus moves of Qt.
        if (e->type() == QEvent::KeyPress && control_) {
            auto* k = static_cast<QKeyEvent*>(e);
            // The character a key types goes to the control its key-down went
            // to, as the window system posts it to the window of the key-down,
            // also when the key-down moved the focus on (Return on a list
            // first moves on, then its character chooses the line).
            TControl& target = key_target(*control_);
            const QPointer<QWidget> targetView = TQtBackend::view_of(target);
            const int code = key_code(*k);
            if (code != 0) {
                std::uint8_t shift = shift_state(k->modifiers());
                if (k->key() == Qt::Key_Backtab) shift |= ssShift;
                deliver_key_down(*control_, code, shift);
            }
            if (!control_) return true;
            // A control whose view went with the key-down is gone itself.
            TControl& typedTo = targetView && &target != control_ ? target : *control_;
            if (deliver_typed_character(typedTo, *k) || code != 0) return true;
        }
        if (e->type() == QEvent::ToolTip && control_) {
            const QPoint g = static_cast<QHelpEvent*>(e)->globalPos();
            if (deliver_hint(*control_, {g.x(), g.y()})) return true;
        }
        if (control_ && deliver_input_event(*control_, e)) return true;
        if (e->type() == QEvent::ActivationChange && control_ && !IsClient && control_->Kind == TControlKind::Form &&
            isActiveWindow())
            keys_given(static_cast<TForm&>(*control_));
        return QWidget::event(e);
    }
    bool focusNextPrevChild(bool) override { return false; }
    void enterEvent(QEnterEvent*) override
    {
        if (control_) deliver_mouse_enter(*control_);
    }
    void leaveEvent(QEvent*) override
    {
        deliver_hint_hide();
        if (control_) deliver_mouse_leave(*control_);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (control_) deliver_mouse_move(*control_, shift_state(e->modifiers()), e->position().x(), e->position().y());
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (!control_) return;
        const TMouseButton b = e->button() == Qt::RightButton ? TMouseButton::Right
                               : e->button() == Qt::MiddleButton ? TMouseButton::Middle
                                                                 : TMouseButton::Left;
        deliver_mouse_down(*control_, b, shift_state(e->modifiers()), e->position().x(), e->position().y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (control_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) deliver_click(*control_);
    }
    void showEvent(QShowEvent* e) override
    {
        QWidget::showEvent(e);
        report_frame();
    }
    void moveEvent(QMoveEvent* e) override
    {
        QWidget::moveEvent(e);
        report_frame();
        if (control_ && !IsClient && control_->Kind == TControlKind::Form && isWindow())
            deliver_move(static_cast<TForm&>(*control_), geometry().x(), geometry().y());
    }
    void closeEvent(QCloseEvent* e) override
    {
        // The model decides: its Close hides the form when allowed.
        e->ignore();
        if (control_ && !IsClient && control_->Kind == TControlKind::Form)
            deliver_close(static_cast<TForm&>(*control_));
    }

private:
    // The window system gave this form's window the keys. A page counts as
    // the active form while its open drop-down list has the keys (the page
    // keeps the active look): a click on the page beside the list gives
    // the page the keys from the list's window. That is the user activating
    // the page, which closes the list; taken as the page's own activation
    // once more, the list stayed open behind the page that a window manager
    // raised over it on the click. The answer to the program's own request
    // stays what it is.
    void keys_given(TForm& form)
    {
        auto* qt = dynamic_cast<TQtBackend*>(backend());
        if (qt && qt->keys_moved_to(this) && gApplication.ActiveForm == &form && form.ActivationAnswerDue == 0)
            gApplication.ActiveForm = nullptr;
        deliver_activate(form);
    }
    // A decorated window tells the placement how much frame it has; only a
    // shown window has the frame the window manager draws around it.
    void report_frame()
    {
        if (!isWindow() || IsClient || !isVisible() || !windowHandle() || (windowFlags() & Qt::FramelessWindowHint))
            return;
        const QMargins m = windowHandle()->frameMargins();
        if (!m.isNull()) report_window_frame({m.left(), m.top(), m.right(), m.bottom()});
    }
    TControl* control_;
};
} // namespace

const char* font_family(const std::string& name)
{
    if (name == "Courier New" || name == "Courier") return "Liberation Mono";
    if (name == "Times New Roman" || name == "Times") return "Liberation Serif";
    // Arial, MS Sans Serif and every other face: the sans stand-in.
    return "Liberation Sans";
}

namespace {
// The widget under which the children of a control's view live.
QWidget* client_of(QWidget* w)
{
    auto* v = dynamic_cast<View*>(w);
    return v && v->Client ? v->Client : w;
}

// Brings the native scroll bars of a form up to its model: placed along
// the edges of the client area, above the form's controls.
void mirror_scroll_bars(View& v, TForm& form)
{
    QWidget* host = client_of(&v);
    for (const TScrollKind kind : {TScrollKind::Horizontal, TScrollKind::Vertical}) {
        const bool horizontal = kind == TScrollKind::Horizontal;
        const TScrollBar& b = form.ScrollBar(kind);
        QScrollBar*& q = horizontal ? v.HBar : v.VBar;
        if (!b.Visible) {
            if (q) q->hide();
            continue;
        }
        if (!q) {
            q = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, host);
            TForm* f = &form;
            QObject::connect(q, &QScrollBar::valueChanged, [f, kind](int value) {
                if (value != f->ScrollBar(kind).Position) deliver_scroll(*f, kind, value);
            });
        }
        const QSignalBlocker block(q);
        const int extent = horizontal ? form.ClientWidth() : form.ClientHeight();
        q->setRange(0, form.MaxScrollPosition(kind));
        q->setPageStep(std::max(1, extent));
        q->setSingleStep(kScrollBarSize);
        q->setValue(b.Position);
        if (horizontal)
            q->setGeometry(0, form.ClientHeight() - form.MenuBarHeight(), form.ClientWidth(), kScrollBarSize);
        else
            q->setGeometry(form.ClientWidth(), 0, kScrollBarSize, form.ClientHeight() - form.MenuBarHeight());
        q->show();
        q->raise();
    }
}

// What the bar's shape depends on: which items are visible, in which order,
// and whether each is a separator, an entry or a submenu. Captions and
// enabled states are not part of it: they change in place.
void menu_shape(const std::vector<TMenuItem*>& items, std::vector<std::pair<const TMenuItem*, int>>& out)
{
    for (TMenuItem* item : items) {
        if (!item->Visible) continue;
        const int kind = item->Caption == "-" ? 0 : item->Items.empty() ? 1 : 2;
        out.emplace_back(item, kind);
        if (kind == 2) {
            menu_shape(item->Items, out);
            out.emplace_back(nullptr, -1);
        }
    }
}

std::vector<std::pair<const TMenuItem*, int>> menu_shape_of(const TMainMenu* menu)
{
    std::vector<std::pair<const TMenuItem*, int>> out;
    if (menu) menu_shape(menu->Items, out);
    return out;
}

// An entry's text: its caption and, after a tab, the key that runs it too,
// which the menu shows in its column of keys (the key is handled by the
// program, not by the menu).
QString menu_text(const TMenuItem& item)
{
    return item.ShortCut.empty() ? qstr(item.Caption) : qstr(item.Caption) + '\t' + qstr(item.ShortCut);
}

QAction* add_menu_action(QWidget* owner, TMenuItem* item)
{
    auto* a = new QAction(menu_text(*item), owner);
    a->setEnabled(item->Enabled);
    QObject::connect(a, &QAction::triggered, [item] {
        item->Click();
        sync_views();
    });
    owner->addAction(a);
    return a;
}

void add_menu_entries(QMenu* menu, const std::vector<TMenuItem*>& items, TShownMenu& shown)
{
    for (TMenuItem* item : items) {
        if (!item->Visible) continue;
        if (item->Caption == "-") {
            shown.Entries.emplace_back(item, menu->addSeparator());
        } else if (!item->Items.empty()) {
            QMenu* sub = menu->addMenu(qstr(item->Caption));
            sub->setEnabled(item->Enabled);
            shown.Entries.emplace_back(item, sub->menuAction());
            add_menu_entries(sub, item->Items, shown);
        } else {
            shown.Entries.emplace_back(item, add_menu_action(menu, item));
        }
    }
}

// Brings the bar up to the model. While its shape holds, the actions made
// once take the new captions and states; only a changed shape builds the
// bar anew, and the menus of the old bar go with it, so that a refresh after
// every page switch and every run costs no memory.
void mirror_menu_bar(QMenuBar* bar, const TMainMenu* menu, TShownMenu& shown,
                     std::vector<std::pair<const TMenuItem*, int>>& shape)
{
    std::vector<std::pair<const TMenuItem*, int>> now = menu_shape_of(menu);
    if (now == shape && !shown.Entries.empty()) {
        for (const auto& [item, a] : shown.Entries) {
            if (item->Caption == "-") continue;
            a->setText(item->Items.empty() ? menu_text(*item) : qstr(item->Caption));
            if (QMenu* sub = a->menu()) sub->setEnabled(item->Enabled);
            else a->setEnabled(item->Enabled);
        }
        return;
    }
    shape = std::move(now);
    bar->clear();
    shown.Entries.clear();
    // A menu may be the one whose entry is being chosen just now: it goes
    // once that choice is handled.
    for (const QPointer<QMenu>& m : shown.Menus)
        if (m) m->deleteLater();
    shown.Menus.clear();
    if (!menu) return;
    for (TMenuItem* title : menu->Items) {
        if (!title->Visible) continue;
        if (title->Items.empty()) {
            shown.Entries.emplace_back(title, add_menu_action(bar, title));
        } else {
            QMenu* m = bar->addMenu(qstr(title->Caption));
            m->setEnabled(title->Enabled);
            shown.Menus.emplace_back(m);
            shown.Entries.emplace_back(title, m->menuAction());
            add_menu_entries(m, title->Items, shown);
        }
    }
}
} // namespace

std::unique_ptr<QApplication> make_application(int& argc, char** argv)
{
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
    setenv("QT_FONT_DPI", "96", 0);
    if (std::getenv("WAYLAND_DISPLAY") && std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    return std::make_unique<QApplication>(argc, argv);
}

void install_raster_text()
{
    set_raster_text(
        [](TRaster& raster, const TRect& clip, int x, int y, const TFont& font, const std::string& text) {
            QImage image(reinterpret_cast<uchar*>(raster.Pixels.data()), raster.Width, raster.Height,
                         raster.Width * 4, QImage::Format_ARGB32);
            QPainter painter(&image);
            painter.setClipRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top);
            const QFont q = qfont(font);
            painter.setFont(q);
            const TColor c = resolve_color(font.Color);
            painter.setPen(QColor(red_of(c), green_of(c), blue_of(c)));
            painter.drawText(x, y + QFontMetrics(q).ascent(), QString::fromLatin1(text.c_str()));
            return true;
        },
        [](const TFont& font, const std::string& text) {
            const QFontMetrics m(qfont(font));
            return TPoint{m.horizontalAdvance(QString::fromLatin1(text.c_str())), m.height()};
        });
}

void remove_raster_text() { set_raster_text(nullptr, nullptr); }

namespace {
class ActivationRequest;
}

struct TQtBackend::Impl {
    QElapsedTimer clock;
    std::unique_ptr<QTranslator> translator;
    std::string translatorLanguage;
    int menuBarHeight = 0;
    std::unique_ptr<TQtMessageFilter> messageFilter;
    // The activation asked again while none of the program's windows has
    // the keys; a later request of the program replaces it.
    QPointer<ActivationRequest> pendingActivation;
    // The form window the window system gave the keys to last.
    QPointer<QWidget> keysHolder;
};

TQtBackend::TQtBackend() : impl_(std::make_unique<Impl>())
{
    impl_->clock.start();
    install_raster_text();
}
TQtBackend::~TQtBackend()
{
    // The views go with their backend: a window left standing would still
    // be painted and fed events after its control went.
    if (backend() == this) set_backend(nullptr);
    remove_raster_text();
    if (impl_->translator) QCoreApplication::removeTranslator(impl_->translator.get());
}

void TQtBackend::follow_ui_language()
{
    const std::string& language = ui_language();
    if (language == impl_->translatorLanguage) return;
    impl_->translatorLanguage = language;
    if (impl_->translator) {
        QCoreApplication::removeTranslator(impl_->translator.get());
        impl_->translator.reset();
    }
    // Qt's own dialogs write dates, sizes and numbers by the default locale.
    if (language.empty()) {
        QLocale::setDefault(QLocale::system());
        return;
    }
    const QLocale locale(QString::fromLatin1(language.c_str()));
    QLocale::setDefault(locale);
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        impl_->translator = std::move(translator);
}

void TQtBackend::watch_messages(bool on)
{
    if (on && !impl_->messageFilter) impl_->messageFilter = std::make_unique<TQtMessageFilter>();
    if (!on) impl_->messageFilter.reset();
}

bool TQtBackend::key_up_waiting() { return impl_->messageFilter && impl_->messageFilter->key_up_queued(); }

QWidget* TQtBackend::view_of(const TControl& c) { return static_cast<QWidget*>(c.Handle); }

void TQtBackend::realize(TControl& c)
{
    QWidget* parent = c.Parent() ? client_of(view_of(*c.Parent())) : nullptr;
    if (c.Parent() && !parent) return; // the parent's view comes first
    // Views made later lie above the form's scroll bars: lift the bars again.
    struct RaiseBars {
        QWidget* parent;
        ~RaiseBars()
        {
            if (parent)
                for (QScrollBar* b : parent->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) b->raise();
        }
    } raise_bars{c.Parent() && c.Parent()->Kind == TControlKind::Form ? parent : nullptr};
    if (c.Kind == TControlKind::RichEdit) {
        c.Handle = make_rich_view(parent, static_cast<TRichEdit&>(c));
        return;
    }
    auto* v = new View(parent, &c);
    // Shapes are backgrounds, bands and rules: they lie below every other
    // control of their parent, whenever the other was made, and above the
    // shapes made before them.
    if (c.Kind == TControlKind::Shape && parent)
        for (QObject* o : parent->children()) {
            auto* sibling = dynamic_cast<View*>(o);
            if (sibling && sibling != v && sibling->control() && sibling->control()->Kind != TControlKind::Shape) {
                v->stackUnder(sibling);
                break;
            }
        }
    if (c.Kind == TControlKind::Form) {
        const auto& f = static_cast<const TForm&>(c);
        Qt::WindowFlags flags = Qt::Window;
        if (f.BorderStyle == TBorderStyle::None) flags |= Qt::FramelessWindowHint;
        flags |= extra_window_flags(f);
        v->setWindowFlags(flags);
        // Qt asks for hints only over the active window: the buttons of the
        // main window show theirs also while a page form or the hint window
        // is the active one.
        v->setAttribute(Qt::WA_AlwaysShowToolTips);
        // A window manager gives the keys to the window the program asks for
        // when it asks (TQtBackend::activate), not also to each window as it
        // maps it: a parent page shown beneath the page opened with it, its
        // request replaced by the page's before it mapped, took the keys
        // after the page, as if clicked, and closed the page stacked on it.
        v->setAttribute(Qt::WA_ShowWithoutActivating);
        if (f.Menu) {
            v->MenuBar = new QMenuBar(v);
            v->MenuBar->setNativeMenuBar(false);
            v->Client = new View(v, &c);
            v->Client->IsClient = true;
            v->Client->show();
        }
    }
    c.Handle = v;
}

void TQtBackend::mirror(TControl& c, std::uint32_t dirty)
{
    QWidget* v = view_of(c);
    if (!v) return;
    if ((dirty & (DirtyBounds | DirtyVisible)) && c.Kind == TControlKind::Form && v->isWindow())
        if (auto* fv = dynamic_cast<View*>(v)) {
            // A form that refuses resizing gets a frame that cannot be dragged.
            const bool fixed = !static_cast<const TForm&>(c).CanResize(c.Width(), c.Height());
            if (fixed) {
                fv->setFixedSize(std::max(0, c.Width()), std::max(0, c.Height()));
            } else if (fv->SizeFixed) {
                fv->setMinimumSize(0, 0);
                fv->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
            fv->SizeFixed = fixed;
        }
    if (dirty & DirtyBounds) v->setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
    if (auto* fv = dynamic_cast<View*>(v); fv && fv->MenuBar) {
        const auto& f = static_cast<const TForm&>(c);
        if (dirty & DirtyMenu) mirror_menu_bar(fv->MenuBar, f.Menu, fv->ShownMenu, fv->MenuShape);
        if (dirty & (DirtyBounds | DirtyMenu)) {
            const int mh = f.MenuBarHeight();
            fv->MenuBar->setGeometry(0, 0, c.Width(), mh);
            fv->Client->setGeometry(0, mh, c.Width(), std::max(0, c.Height() - mh));
        }
        if (dirty & (DirtyColor | DirtyLook)) fv->Client->update();
    }
    if ((dirty & (DirtyScroll | DirtyBounds | DirtyMenu)) && c.Kind == TControlKind::Form)
        if (auto* fv = dynamic_cast<View*>(v)) mirror_scroll_bars(*fv, static_cast<TForm&>(c));
    if ((dirty & DirtyCaption) && c.Kind == TControlKind::Form) v->setWindowTitle(qstr(strip_accelerator(c.Caption())));
    if (dirty & DirtyEnabled) v->setEnabled(c.Enabled());
    if (dirty & DirtyHint) v->setToolTip(qstr(c.Hint()));
    if (dirty & DirtyVisible) {
        if (c.Kind == TControlKind::Form && c.Visible() && !v->isVisible()) {
            const auto& f = static_cast<const TForm&>(c);
            // The title-bar icons may have changed while the window was hidden.
            Qt::WindowFlags flags = Qt::Window | extra_window_flags(f);
            if (f.BorderStyle == TBorderStyle::None) flags |= Qt::FramelessWindowHint;
            if (v->isWindow() && v->windowFlags() != flags) v->setWindowFlags(flags);
            v->setWindowModality(f.Modal ? Qt::ApplicationModal : Qt::NonModal);
            // The window maps where the form stands, its place given anew
            // also where the toolkit already has it. New title-bar icons make
            // a new native window, which the toolkit puts at the old one's
            // frame corner, or keeps in place but then hands its corner to
            // the window manager as the frame's: shown so, a page stood a
            // title bar higher, over the main window's key rows, or a title
            // bar lower than its form. A place set by the program is always
            // the window's own corner.
            if (v->isWindow()) v->setGeometry(c.Left(), c.Top(), c.Width(), c.Height());
        }
        v->setVisible(c.Visible());
    }
    if ((dirty & (DirtyColor | DirtyLook)) && c.Kind != TControlKind::Form && c.Kind != TControlKind::RichEdit)
        v->setAttribute(Qt::WA_OpaquePaintEvent, paints_all(c));
    if (dirty & (DirtyCaption | DirtyFont | DirtyColor | DirtyLook | DirtyBounds)) v->update();
    if (c.Kind == TControlKind::RichEdit) mirror_rich_view(v, static_cast<TRichEdit&>(c), dirty);
}

void TQtBackend::release(TControl& c)
{
    if (c.Kind == TControlKind::RichEdit) {
        QWidget* r = view_of(c);
        c.Handle = nullptr;
        if (r) release_rich_view(r);
        return;
    }
    auto* v = static_cast<View*>(view_of(c));
    c.Handle = nullptr;
    if (!v) return;
    v->detach();
    delete v;
}

namespace {
// X takes a focus request only when its time stamp is not older than the
// last focus change. Without a window manager the focus falls back to the
// screen when a window closes (a question, a list), later than the last
// event the program saw, and the request is refused. Each request brings a
// fresher stamp back with it, so it is asked again a few times while
// none of the program's windows has the keys (another window that took
// them meanwhile keeps them).
//
// A window that is not mapped yet is asked for only once it is: the
// toolkit would keep the request itself and send it when the window maps,
// also after the program has asked for another window since (a page shown
// with its parent page, both mapped after the two requests). The window
// manager then gives the parent's window the keys after the page's, and
// the parent, activated as by the user, closes the page stacked on it.
// Kept here, the request goes with the next one the program makes.
class ActivationRequest : public QObject
{
public:
    ActivationRequest(QWidget* view, int tries) : QObject(view), view_(view), tries_(tries) {}
    // Asks now when the window is mapped, else once it is.
    void start()
    {
        QWindow* w = view_ ? view_->windowHandle() : nullptr;
        if (w && !w->isExposed()) {
            w->installEventFilter(this);
            return;
        }
        view_->activateWindow();
        QTimer::singleShot(20, this, &ActivationRequest::ask);
    }
    // A later request of the program replaces this one: it asks no more,
    // also when its window maps only now.
    void cancel()
    {
        cancelled_ = true;
        if (QWindow* w = view_ ? view_->windowHandle() : nullptr) w->removeEventFilter(this);
        deleteLater();
    }
    void ask()
    {
        if (cancelled_ || !view_ || !view_->isVisible() || QApplication::activeWindow() || tries_ <= 0) {
            deleteLater();
            return;
        }
        view_->activateWindow();
        if (--tries_ > 0) QTimer::singleShot(20, this, &ActivationRequest::ask);
        else deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The window is mapped once the window system shows it: asked for
        // now, as the toolkit would ask on its own.
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (cancelled_ || !view_ || !view_->isVisible()) {
                deleteLater();
                return false;
            }
            if (!view_->isActiveWindow()) view_->activateWindow();
            QTimer::singleShot(20, this, &ActivationRequest::ask);
        }
        return false;
    }

private:
    QPointer<QWidget> view_;
    int tries_;
    bool cancelled_ = false;
};
} // namespace

bool TQtBackend::keys_moved_to(QWidget* window)
{
    const QPointer<QWidget> before = std::exchange(impl_->keysHolder, window);
    return before && before != window && before->isVisible();
}

void TQtBackend::activate(TControl& form)
{
    // A window the program activated before must not take the keys back
    // from the one it activates now (a result window shown after the page
    // beneath it): the older request asks no more.
    if (impl_->pendingActivation) impl_->pendingActivation->cancel();
    impl_->pendingActivation = nullptr;
    if (QWidget* v = view_of(form)) {
        v->raise();
        if (QGuiApplication::platformName() == "xcb") {
            auto* request = new ActivationRequest(v, 5);
            impl_->pendingActivation = request;
            request->start();
        } else {
            v->activateWindow();
        }
    }
}

int TQtBackend::text_width(const TFont& font, const std::string& text)
{
    return QFontMetrics(qfont(font)).horizontalAdvance(qstr(text));
}
int TQtBackend::text_height(const TFont& font) { return QFontMetrics(qfont(font)).height(); }

int TQtBackend::menu_bar_height()
{
    if (impl_->menuBarHeight == 0) {
        QMenuBar probe;
        probe.addMenu("X");
        impl_->menuBarHeight = probe.sizeHint().height();
    }
    return impl_->menuBarHeight;
}

widgets::TWindowFrame TQtBackend::frame_of(const widgets::TForm& form)
{
    QWidget* v = view_of(form);
    if (!v || !v->isWindow() || !v->isVisible() || !v->windowHandle()) return {};
    const QMargins m = v->windowHandle()->frameMargins();
    return {m.left(), m.top(), m.right(), m.bottom()};
}

TPoint TQtBackend::screen_size()
{
    // The part of the screen that windows may use: panels and docks of the
    // desktop are left free.
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {1280, 1024};
    return {s->availableGeometry().width(), s->availableGeometry().height()};
}

TPoint TQtBackend::cursor_pos()
{
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void TQtBackend::process_events(int max_ms)
{
    if (max_ms <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(max_ms, &loop, &QEventLoop::quit);
    loop.exec();
}

std::int64_t TQtBackend::now_ms() { return impl_->clock.elapsed(); }
void TQtBackend::set_clipboard(const std::string& text) { QGuiApplication::clipboard()->setText(qstr(text)); }
std::string TQtBackend::clipboard() { return cp(QGuiApplication::clipboard()->text()); }
void TQtBackend::message_box(const std::string& text, const std::string& caption)
{
    QMessageBox::warning(nullptr, qstr(caption), qstr(text));
}

int TQtBackend::popup_menu(const std::vector<widgets::TMenuEntry>& entries, TPoint screen)
{
    QMenu menu;
    menu.setObjectName("vx_popup_menu");
    std::vector<QAction*> actions;
    for (const widgets::TMenuEntry& e : entries) {
        QAction* a = e.Caption == "-" ? menu.addSeparator() : menu.addAction(qstr(e.Caption));
        a->setEnabled(e.Enabled);
        actions.push_back(a);
    }
    QAction* chosen = menu.exec(QPoint(screen.X, screen.Y));
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i] == chosen) return static_cast<int>(i);
    return -1;
}

namespace {

// The open list of a combo box: a pop-up that ends its loop when it hides,
// whether an item was chosen or the user clicked elsewhere or pressed Esc.
class DropList : public QListWidget {
public:
    QEventLoop* Loop = nullptr;

protected:
    void hideEvent(QHideEvent* e) override
    {
        QListWidget::hideEvent(e);
        if (Loop) Loop->quit();
    }
};

} // namespace

int TQtBackend::drop_down_list(widgets::TComboBox& combo, TPoint screen)
{
    DropList list;
    list.setObjectName("vx_drop_down_list");
    list.setWindowFlags(Qt::Popup);
    list.setFont(qfont(combo.Font()));
    for (const std::string& item : combo.Items()) list.addItem(qstr(item));
    if (combo.ItemIndex() >= 0) list.setCurrentRow(combo.ItemIndex());
    const int rows = std::min(static_cast<int>(combo.Items().size()), 8);
    const int rowHeight = std::max(combo.ItemHeight, list.sizeHintForRow(0));
    list.setGeometry(screen.X, screen.Y, std::max(combo.Width(), 40), rows * rowHeight + 2 * list.frameWidth());
    int chosen = -1;
    QEventLoop loop;
    list.Loop = &loop;
    const auto take = [&](QListWidgetItem* item) {
        chosen = list.row(item);
        list.hide();
    };
    QObject::connect(&list, &QListWidget::itemClicked, take);
    QObject::connect(&list, &QListWidget::itemActivated, take);
    list.show();
    if (list.isVisible()) loop.exec();
    list.Loop = nullptr;
    return chosen;
}

bool TQtBackend::set_application_icon(const std::string& file)
{
    QPixmap picture;
    if (!picture.load(QString::fromUtf8(file.c_str()))) return false;
    QApplication::setWindowIcon(QIcon(picture));
    return true;
}

bool TQtBackend::flash_caption(widgets::TForm& form)
{
    QWidget* v = view_of(form);
    if (!v) return false;
    const bool wasActive = v->isActiveWindow();
    // The window system's attention request, ended after a short while.
    QApplication::alert(v, 400);
    return wasActive;
}

namespace {

// "description (*.a)|*.a;*.b|..." as Qt's "description (*.a *.b);;...".
QString qt_filter(const std::string& filter)
{
    QStringList parts;
    std::size_t start = 0;
    while (start < filter.size()) {
        std::size_t bar = filter.find('|', start);
        std::string description = filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        std::string patterns;
        if (bar != std::string::npos) {
            const std::size_t next = filter.find('|', bar + 1);
            patterns = filter.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
            start = next == std::string::npos ? filter.size() : next + 1;
        } else {
            start = filter.size();
        }
        const std::size_t paren = description.rfind(" (");
        if (paren != std::string::npos) description.erase(paren);
        for (char& c : patterns) {
            if (c == ';') c = ' ';
        }
        parts << qstr(description) + " (" + qstr(patterns) + ")";
    }
    return parts.join(";;");
}

// The bytes a file name may have in the folder; -1 when its file system
// sets no limit or the folder is not there.
long name_limit(const QString& folder)
{
    const long n = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return n > 0 ? n : -1;
}

// The toolkit's save dialog greys its button for a name longer than the
// folder allows without saying why: a line under the name says it, with
// the limit, while the name is too long. It speaks the program's language
// as the dialog's own texts do (German, else English).
QString name_too_long_text(long limit)
{
    const char* text =
        ui_language() == "de"
            ? "Dieser Name ist zu lang: In diesem Ordner darf ein Dateiname h\xF6" "chstens %1 Zeichen haben "
              "(Umlaute, \xDF und andere Sonderzeichen z\xE4hlen mehrfach)."
            : "This name is too long: a file name in this folder may have at most %1 characters (accented and "
              "other special letters count more than once).";
    return qstr(text).arg(limit);
}

// The file dialog; a save dialog refuses a name too long for its folder,
// also one whose bytes, not its characters, are too many (the toolkit
// counts characters).
class TFileDialogView : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    std::function<bool()> NameTooLong;
    void accept() override
    {
        if (NameTooLong && NameTooLong()) return;
        QFileDialog::accept();
    }
};

// The file list writes sizes and dates by the system's locale; they are
// written by the program's language instead, as the rest of the dialog is.
class TFileListInLanguage : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int kSizeColumn = 1, kDateColumn = 3;
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files && (index.column() == kSizeColumn || index.column() == kDateColumn)) {
            const QModelIndex file = mapToSource(index);
            if (index.column() == kDateColumn) return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
            if (!files->isDir(file)) return QLocale().formattedDataSize(files->size(file));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

void say_name_too_long(TFileDialogView& d)
{
    auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
    auto* grid = qobject_cast<QGridLayout*>(d.layout());
    if (!edit || !grid) return; // the desktop's own dialog
    auto* note = new QLabel(&d);
    note->setObjectName("vx_name_too_long");
    note->setWordWrap(true);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, QColor(0xB0, 0, 0));
    note->setPalette(red);
    note->hide();
    grid->addWidget(note, grid->rowCount(), 0, 1, grid->columnCount());
    const auto too_long = [&d, edit](long& limit) {
        const QString typed = edit->text();
        const int slash = typed.lastIndexOf('/');
        QString name = typed.mid(slash + 1);
        const QString folder = slash < 0 ? d.directory().absolutePath()
                               : slash == 0 ? QStringLiteral("/")
                                            : d.directory().absoluteFilePath(typed.left(slash));
        // The dialog adds its suffix to a name without one, as it does
        // when it hands the name back.
        if (!name.isEmpty() && !name.contains('.') && !d.defaultSuffix().isEmpty()) name += '.' + d.defaultSuffix();
        limit = name_limit(folder);
        return limit > 0 && QFile::encodeName(name).size() > limit;
    };
    d.NameTooLong = [too_long] {
        long limit = 0;
        return too_long(limit);
    };
    const auto check = [&d, note, too_long] {
        long limit = 0;
        const bool over = too_long(limit);
        if (over) note->setText(name_too_long_text(limit));
        note->setVisible(over);
        // The toolkit has set its button by the characters: by the bytes too.
        if (auto* box = d.findChild<QDialogButtonBox*>())
            if (QPushButton* save = box->button(QDialogButtonBox::Save); save && over) save->setEnabled(false);
    };
    QObject::connect(edit, &QLineEdit::textChanged, &d, check);
    QObject::connect(&d, &QFileDialog::directoryEntered, &d, check);
    check();
}

// The file list's size, type and date columns as wide as their texts, the
// name taking the rest, in a dialog wide enough for all four: the toolkit's
// first widths cut "99,5 KiB" to "99....KiB".
void fit_file_columns(QFileDialog& d)
{
    auto* list = d.findChild<QTreeView*>("treeView");
    if (!list) return; // the desktop's own dialog
    constexpr int kWidth = 860, kHeight = 540, kScreenMargin = 40;
    QHeaderView* head = list->header();
    head->setStretchLastSection(false);
    head->setSectionResizeMode(0, QHeaderView::Stretch);
    // The folder is read in the background: the columns fit once it is
    // read, and again for each folder the user enters.
    // Measured from the texts the list shows (the toolkit's own fitting
    // measures the texts before they are written in the program's language).
    const auto fit = [list] {
        constexpr int kPadding = 16;
        QHeaderView* h = list->header();
        const QAbstractItemModel* rows = list->model();
        if (!rows) return;
        const QModelIndex root = list->rootIndex();
        for (int c = 1; c < h->count(); ++c) {
            const QString head = rows->headerData(c, Qt::Horizontal).toString();
            int w = h->fontMetrics().horizontalAdvance(head) + 2 * kPadding;
            for (int r = 0; r < rows->rowCount(root); ++r)
                w = std::max(w, list->fontMetrics().horizontalAdvance(rows->index(r, c, root).data().toString()) +
                                    kPadding);
            h->setSectionResizeMode(c, QHeaderView::Interactive);
            h->resizeSection(c, w);
        }
    };
    const auto fit_soon = [list, fit] { QTimer::singleShot(0, list, fit); };
    if (auto* files = d.findChild<QFileSystemModel*>())
        QObject::connect(files, &QFileSystemModel::directoryLoaded, list, fit_soon);
    if (QAbstractItemModel* rows = list->model()) {
        QObject::connect(rows, &QAbstractItemModel::rowsInserted, list, fit_soon);
        QObject::connect(rows, &QAbstractItemModel::dataChanged, list, fit_soon);
        QObject::connect(rows, &QAbstractItemModel::layoutChanged, list, fit_soon);
    }
    fit_soon();
    const QScreen* screen = d.screen() ? d.screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, kWidth, kHeight);
    d.resize(std::min(kWidth, room.width() - kScreenMargin), std::min(kHeight, room.height() - kScreenMargin));
}

// The dialog where the program's placement puts it, its frame inside the
// screen's free area: one too tall for the room below its top gives up
// height (down to the least it needs) before it climbs over what lies above.
void place_dialog(QDialog& d, const TFileDialog& dialog)
{
    if (!dialog.Position) return;
    const QRect r(QPoint(0, 0), d.size());
    int left = 0, top = 0;
    dialog.Position({r.left(), r.top(), r.right() + 1, r.bottom() + 1}, left, top);
    if (const QScreen* screen = d.screen() ? d.screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        const widgets::TWindowFrame& frame = widgets::window_frame();
        const int decor = frame.Top + frame.Bottom;
        const int fit = room.bottom() + 1 - std::max(top, room.top()) - decor;
        if (d.height() > fit) d.resize(d.width(), std::max(fit, d.minimumSizeHint().height()));
        top = std::clamp(top, room.top(), std::max(room.top(), room.bottom() + 1 - d.height() - decor));
    }
    d.move(left, top);
}

} // namespace

bool TQtBackend::file_dialog(TFileDialog& dialog)
{
    follow_ui_language();
    TFileDialogView d(nullptr, qstr(dialog.Title), qstr(dialog.InitialDir));
    d.setObjectName("vx_file_dialog");
    d.setProxyModel(new TFileListInLanguage(&d));
    if (dialog.DialogKind == TFileDialog::Kind::Folder) {
        d.setObjectName("vx_folder_dialog");
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly);
        // The prompt stands where the dialog names the folder it looks in.
        if (!dialog.Prompt.empty()) d.setLabelText(QFileDialog::LookIn, qstr(dialog.Prompt));
        // Modal to the application: every other window waits while it is open.
        d.setWindowModality(Qt::ApplicationModal);
        if (dialog.Position) {
            d.adjustSize();
            place_dialog(d, dialog);
        }
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
        dialog.FileName = cp(d.selectedFiles().front());
        return true;
    }
    const bool save = dialog.DialogKind == TFileDialog::Kind::Save;
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(save || !dialog.FileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!dialog.OverwritePrompt) d.setOption(QFileDialog::DontConfirmOverwrite);
    if (!dialog.Filter.empty()) {
        const QStringList filters = qt_filter(dialog.Filter).split(";;");
        d.setNameFilters(filters);
        const int i = dialog.FilterIndex - 1;
        if (i >= 0 && i < filters.size()) d.selectNameFilter(filters[i]);
    }
    if (!dialog.DefaultExt.empty()) d.setDefaultSuffix(qstr(dialog.DefaultExt));
    if (!dialog.FileName.empty()) d.selectFile(qstr(dialog.FileName));
    if (save) say_name_too_long(d);
    fit_file_columns(d);
    place_dialog(d, dialog);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    dialog.FileName = cp(d.selectedFiles().front());
    return true;
}

std::vector<std::string> TQtBackend::font_families()
{
    std::vector<std::string> out;
    for (const QString& f : QFontDatabase::families()) out.push_back(cp(f));
    return out;
}

} // namespace vx::qt

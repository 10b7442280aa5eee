// Building controls from their forms, their properties and their events.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "platform/dispatch.h"
#include "platform/pictures.h"
#include "platform/qt_util.h"
#include "platform/window.h"
#include "platform/window_impl.h"

namespace platform {
namespace detail {
namespace {

// Dynamic property set on every watched widget, holding its control's position in the window's
// control list; the filter reads it to find the control, and widgets without it pass through
// untouched.
const char* const IndexProperty = "zkControlIndex";

// Only left, right and middle are carried over into the platform's button bits; any other Qt
// buttons are dropped.
int buttonsOf(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? LeftButton : 0) | (b & Qt::RightButton ? RightButton : 0)
        | (b & Qt::MiddleButton ? MiddleButton : 0);
}

// Only Shift, Control and Alt are carried over; other modifiers such as Meta are dropped.
int keysOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftKey : 0) | (m & Qt::ControlModifier ? ControlKey : 0)
        | (m & Qt::AltModifier ? AltKey : 0);
}

// Shows a control's Canvas; the canvas follows the widget's size.
class CanvasWidget : public QWidget {
public:
    // Holds the window id and control index rather than a pointer and looks the control up on
    // every event, so a control that is gone makes painting and resizing do nothing.
    CanvasWidget(int window, int index, QWidget* parent) : QWidget(parent), window_(window), index_(index)
    {
        // Qt skips erasing the widget before each paint, because paintEvent draws the canvas image
        // over the area it is asked to paint.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ControlData* c = controlData(window_, index_);
        if (!c || !c->canvas)
            return;
        // Only the part to be painted: a canvas can be far larger than what
        // the screen shows of it (a large diagram).
        const QRect area = event->rect();
        QPainter painter(this);
        // Source and target rectangles are the same, so canvas pixels land unscaled at the same
        // widget coordinates.
        painter.drawImage(area, wrapImage(c->canvas->image()), area);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        ControlData* c = controlData(window_, index_);
        // setGeometry below usually resizes the canvas already, so this check skips the call when
        // the sizes agree.
        if (c && c->canvas && (c->canvas->width() != width() || c->canvas->height() != height()))
            c->canvas->resize(width(), height());
    }

private:
    int window_;
    int index_;
};

class ComboWidget : public QComboBox {
public:
    ComboWidget(int window, int index, QWidget* parent) : QComboBox(parent), window_(window), index_(index) {}
    // Runs listClosed after Qt has closed the drop-down list, whether or not the user chose an
    // item.
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (ControlData* c = controlData(window_, index_))
            runHandler(c->form.on.listClosed);
    }

private:
    int window_;
    int index_;
};

// Mouse, focus and key events of every control of one window.
class ControlFilter : public QObject {
public:
    // One filter per window, created by filterOf and installed on each control's widgets by watch.
    ControlFilter(int window, QObject* parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        const QVariant index = object->property(IndexProperty);
        if (!index.isValid())
            return false;
        ControlData* c = controlData(window_, index.toInt());
        if (!c)
            return false;
        const ControlEvents& on = c->form.on;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* m = static_cast<QMouseEvent*>(event);
            MouseEvent e;
            e.x = static_cast<int>(m->position().x());
            e.y = static_cast<int>(m->position().y());
            e.keys = keysOf(m->modifiers());
            // A press, release or double-click reports the one button that changed; a move has no
            // such button, so it reports every button held at that moment.
            e.button = event->type() == QEvent::MouseMove ? buttonsOf(m->buttons()) : buttonsOf(m->button());
            if (event->type() == QEvent::MouseButtonPress)
                runHandler(on.mouseDown, e);
            else if (event->type() == QEvent::MouseButtonDblClick)
                runHandler(on.doubleClick, e); // in place of a second press
            else if (event->type() == QEvent::MouseMove)
                runHandler(on.mouseMove, e);
            else {
                runHandler(on.mouseUp, e);
                // Buttons report clicks themselves; other controls click on release.
                ControlData* again = controlData(window_, index.toInt());
                // Looked up again because mouseUp ran user code in between; only a left-button
                // release inside the widget's own rectangle counts as a click.
                if (again && !qobject_cast<QAbstractButton*>(object) && m->button() == Qt::LeftButton
                    && static_cast<QWidget*>(object)->rect().contains(m->position().toPoint()))
                    runHandler(again->form.on.click);
            }
            // Returning false lets the widget still handle the event itself after the handler.
            return false;
        }
        case QEvent::FocusIn:
            runHandler(on.gotFocus);
            return false;
        case QEvent::FocusOut:
            runHandler(on.lostFocus);
            return false;
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(event);
            // Only printable typed text reaches keyPress; Enter, Escape, arrows and other keys
            // with no or non-printable text go straight to the widget.
            if (on.keyPress && !k->text().isEmpty() && k->text().at(0).isPrint()) {
                // Copied so the call does not run through form.on, which the handler itself could
                // reassign or whose control it could remove.
                const std::function<bool(const std::string&)> handler = on.keyPress;
                enterHandler();
                const bool accepted = handler(stdstr(k->text()));
                leaveHandler();
                // A handler returning false swallows the key: the filter returns true, so the
                // widget never sees it and no character is typed.
                return !accepted;
            }
            return false;
        }
        default:
            return false;
        }
    }

private:
    int window_;
};

// A control goes into its named container only if that container was built earlier and has a
// widget; otherwise, including an unknown name or a timer, it goes into the window's client area.
QWidget* parentFor(WindowData& w, const ControlForm& form)
{
    if (!form.container.empty()) {
        const auto it = w.controlIndex.find(form.container);
        if (it != w.controlIndex.end() && w.controls[static_cast<std::size_t>(it->second)]->widget)
            return w.controls[static_cast<std::size_t>(it->second)]->widget;
    }
    return w.client;
}

void watch(QWidget* widget, int index, QObject* filter)
{
    widget->setProperty(IndexProperty, index);
    // Mouse tracking delivers move events with no button held, so mouseMove also fires on hover.
    widget->setMouseTracking(true);
    widget->installEventFilter(filter);
}

QObject* filterOf(WindowData& w)
{
    // Created with the first control and parented to the window widget, so Qt deletes it together
    // with the window.
    if (!w.controlFilter)
        w.controlFilter = new ControlFilter(w.id, w.widget);
    return w.controlFilter;
}

// Changes one role on a copy of the palette and sets it back, leaving the other roles as they
// were.
void setPaletteColor(QWidget* widget, QPalette::ColorRole role, Color color)
{
    QPalette p = widget->palette();
    p.setColor(role, qcolor(color));
    widget->setPalette(p);
}

// Shows form.picture the way the widget kind allows: as a label's pixmap, as a button's icon, or
// painted onto a picture box or canvas.
void showPicture(ControlData& c)
{
    QWidget* w = c.widget;
    if (!w)
        return;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (c.form.picture)
            label->setPixmap(picturePixmap(c.form.picture));
        else
            label->setPixmap(QPixmap());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QPixmap pixmap = picturePixmap(c.form.picture);
        button->setIcon(QIcon(pixmap));
        // A picture larger than the button's face is not drawn at all by the
        // style; show it scaled down to fit, keeping its proportions.
        const QSize face(std::max(1, button->width() - 6), std::max(1, button->height() - 6));
        // The face leaves 3 pixels on each side: a 40×30 button gives a 34×24 face, and a 64×64
        // picture is shown at 24×24; a null pixmap keeps its own empty size.
        button->setIconSize(pixmap.size().boundedTo(face).isEmpty() ? pixmap.size()
                                                                     : pixmap.size().scaled(pixmap.size().boundedTo(face), Qt::KeepAspectRatio));
    } else if (c.canvas && c.form.picture) {
        const PictureSize size = pictureSize(c.form.picture);
        c.canvas->clear();
        c.canvas->drawPicture(c.form.picture, 0, 0, size.width, size.height);
    }
}

// A timer runs only while enabled and with a positive interval; called after each change of
// either, so starting again also restarts its count.
void startOrStopTimer(ControlData& c)
{
    if (!c.timer)
        return;
    if (c.form.enabled && c.form.interval > 0)
        c.timer->start(c.form.interval);
    else
        c.timer->stop();
}

} // namespace

// Registers the control before making its widget, so its index is its list position and its name
// resolves at once. The widget is then built by kind, its signals connected to lambdas that
// capture the window id and index and look the control up on each call, and finally the settings
// shared by all kinds are applied. A container must be built before any control placed inside it.
void buildControl(WindowData& w, const ControlForm& form)
{
    const int index = static_cast<int>(w.controls.size());
    const int id = w.id;
    auto data = std::make_unique<ControlData>();
    ControlData& c = *data;
    c.form = form;
    // A repeated name overwrites the entry, so lookups by name find the later control while the
    // earlier one stays in the list.
    w.controlIndex[form.name] = index;
    w.controls.push_back(std::move(data));

    QWidget* parent = parentFor(w, form);
    QWidget* widget = nullptr;
    const QString text = qstr(form.text);
    switch (form.kind) {
    case ControlKind::Label:
    case ControlKind::LinkLabel: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        if (form.kind == ControlKind::LinkLabel) {
            QFont f = label->font();
            f.setUnderline(true);
            label->setFont(f);
            setPaletteColor(label, QPalette::WindowText, rgb(0, 0, 255));
            label->setCursor(Qt::PointingHandCursor);
        }
        widget = label;
        break;
    }
    case ControlKind::Button:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
        QAbstractButton* button = nullptr;
        // A graphical radio button or check box becomes a checkable push button; only a plain
        // Button stays uncheckable.
        if (form.kind == ControlKind::Button || form.graphical) {
            auto* push = new QPushButton(text, parent);
            push->setCheckable(form.kind != ControlKind::Button);
            push->setDefault(form.defaultButton);
            button = push;
        } else if (form.kind == ControlKind::RadioButton) {
            button = new QRadioButton(text, parent);
        } else {
            button = new QCheckBox(text, parent);
        }
        if (form.kind == ControlKind::RadioButton) {
            // Exclusivity is left to the QButtonGroup alone. Radio buttons with no group name are
            // grouped by their container, so each container, and the client area for an empty
            // container, forms its own group.
            button->setAutoExclusive(false);
            QButtonGroup*& group = w.radioGroups[form.group.empty() ? form.container : form.group];
            if (!group)
                group = new QButtonGroup(w.widget);
            group->addButton(button);
        }
        button->setChecked(form.checked);
        // The checked flag is ignored; click runs after Qt has already toggled a checkable button.
        QObject::connect(button, &QAbstractButton::clicked, button, [id, index](bool) {
            if (ControlData* cd = controlData(id, index))
                runHandler(cd->form.on.click);
        });
        widget = button;
        break;
    }
    case ControlKind::Edit:
        if (form.multiLine) {
            auto* edit = new QPlainTextEdit(text, parent);
            edit->setReadOnly(form.readOnly);
            QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [id, index] {
                if (ControlData* cd = controlData(id, index))
                    runHandler(cd->form.on.change);
            });
            widget = edit;
        } else {
            auto* edit = new QLineEdit(text, parent);
            edit->setReadOnly(form.readOnly);
            QObject::connect(edit, &QLineEdit::textChanged, edit, [id, index](const QString&) {
                if (ControlData* cd = controlData(id, index))
                    runHandler(cd->form.on.change);
            });
            widget = edit;
        }
        break;
    case ControlKind::RichEdit: {
        auto* edit = new QTextEdit(parent);
        // Pasted formatting is refused, so the editor holds plain text only and text() reads it
        // back as such.
        edit->setAcceptRichText(false);
        edit->setPlainText(text);
        edit->setReadOnly(form.readOnly);
        QObject::connect(edit, &QTextEdit::textChanged, edit, [id, index] {
            if (ControlData* cd = controlData(id, index))
                runHandler(cd->form.on.change);
        });
        widget = edit;
        break;
    }
    case ControlKind::GroupBox:
        widget = new QGroupBox(text, parent);
        break;
    case ControlKind::ComboBox: {
        auto* combo = new ComboWidget(id, index, parent);
        combo->setEditable(form.editable);
        for (const std::string& item : form.items)
            combo->addItem(qstr(item));
        // Starts with nothing selected even when items are given, so currentIndex reads -1 until a
        // choice is made.
        combo->setCurrentIndex(-1);
        // activated is emitted only for the user's choice, never for a
        // selection the program sets.
        QObject::connect(combo, &QComboBox::activated, combo, [id, index](int) {
            if (ControlData* cd = controlData(id, index))
                runHandler(cd->form.on.choice);
        });
        widget = combo;
        break;
    }
    case ControlKind::PictureBox:
    case ControlKind::Canvas: {
        // Negative form sizes become 0; a form without a background colour gets white, since the
        // canvas needs a real colour to paint.
        c.canvas = std::make_unique<Canvas>(std::max(0, form.width), std::max(0, form.height));
        c.canvas->setBackgroundColor(form.backgroundColor == NoColor ? White : form.backgroundColor);
        c.canvas->clear();
        auto* view = new CanvasWidget(id, index, parent);
        // QPointer becomes null once the view is deleted, so a later change to the canvas does not
        // touch a widget that is gone.
        QPointer<QWidget> guard(view);
        c.canvas->setChangeHandler([guard] {
            if (guard)
                guard->update();
        });
        widget = view;
        break;
    }
    case ControlKind::Timer:
        // A timer has no widget: it is parented to the window widget and returns here, skipping
        // every widget setting below.
        c.timer = new QTimer(w.widget);
        QObject::connect(c.timer, &QTimer::timeout, c.timer, [id, index] {
            if (ControlData* cd = controlData(id, index))
                runHandler(cd->form.on.timer);
        });
        startOrStopTimer(c);
        return;
    case ControlKind::Toolbar: {
        auto* bar = new QToolBar(parent);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        c.toolbar = bar;
        // Reports the 1-based position of the triggered action among all actions added, separators
        // included: the third action added reports 3 even if the second is a separator.
        QObject::connect(bar, &QToolBar::actionTriggered, bar, [id, index](QAction* action) {
            ControlData* cd = controlData(id, index);
            if (!cd)
                return;
            for (std::size_t i = 0; i < cd->toolbarActions.size(); ++i)
                if (cd->toolbarActions[i] == action)
                    runHandler(cd->form.on.toolbarClick, static_cast<int>(i) + 1);
        });
        widget = bar;
        break;
    }
    case ControlKind::StatusBar: {
        auto* bar = new QLabel(text, parent);
        bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget = bar;
        break;
    }
    }

    // Every kind that reaches this point has set widget; only Timer returns earlier.
    c.widget = widget;
    QObject* filter = filterOf(w);
    watch(widget, index, filter);
    // Scroll areas, such as the text editors, receive mouse events on their viewport, and an
    // editable combo box on its line edit, so these inner widgets are watched with the same index.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        watch(area->viewport(), index, filter);
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        watch(combo->lineEdit(), index, filter);

    // Any one font setting fills in the others: an empty name becomes Arial and a size of 0 or
    // less becomes 9, the same defaults as Canvas.
    if (!form.fontName.empty() || form.fontSize > 0 || form.bold) {
        widget->setFont(platformFont(form.fontName.empty() ? "Arial" : form.fontName,
                                     form.fontSize > 0 ? form.fontSize : 9, form.bold));
    }
    if (form.textColor != NoColor) {
        setPaletteColor(widget, QPalette::WindowText, form.textColor);
        setPaletteColor(widget, QPalette::Text, form.textColor);
        setPaletteColor(widget, QPalette::ButtonText, form.textColor);
    }
    // A canvas takes its background colour into its own raster above, so its widget palette is
    // left alone.
    if (form.backgroundColor != NoColor && !c.canvas) {
        widget->setAutoFillBackground(true);
        setPaletteColor(widget, QPalette::Window, form.backgroundColor);
        setPaletteColor(widget, QPalette::Base, form.backgroundColor);
    }
    if (!form.tooltip.empty())
        widget->setToolTip(qstr(form.tooltip));
    // Negative form sizes are drawn as 0, while form keeps the values as given.
    widget->setGeometry(form.left, form.top, std::max(0, form.width), std::max(0, form.height));
    widget->setEnabled(form.enabled);
    widget->setVisible(form.visible);
    applyPointer(widget, form.pointer);
    // Shown after the geometry is set, because a button's icon size is derived from the button's
    // current width and height.
    if (form.picture)
        showPicture(c);
    // Added through a Control handle once widget and toolbar exist, since addToolbarButton needs
    // both and installs the filter on each new button.
    for (const ToolbarButtonForm& b : form.buttons)
        Control(id, index).addToolbarButton(b);
}

// Stretches controls that sit directly in the client area and are aligned top or bottom to the
// full client width, keeping their own height; controls inside containers, and all others, keep
// their geometry.
void layoutAlignedControls(WindowData& w)
{
    for (auto& c : w.controls) {
        if (!c->widget || c->widget->parentWidget() != w.client)
            continue;
        if (c->form.alignTop)
            c->widget->setGeometry(0, 0, w.client->width(), c->widget->height());
        else if (c->form.alignBottom)
            c->widget->setGeometry(0, w.client->height() - c->widget->height(), w.client->width(),
                                   c->widget->height());
    }
}

} // namespace detail

using detail::ControlData;
using detail::controlData;

bool Control::exists() const { return controlData(window_, index_) != nullptr; }

ControlKind Control::kind() const
{
    const ControlData* c = controlData(window_, index_);
    // A control that no longer exists reports Label.
    return c ? c->form.kind : ControlKind::Label;
}

std::string Control::name() const
{
    const ControlData* c = controlData(window_, index_);
    return c ? c->form.name : std::string();
}

ControlEvents& Control::on()
{
    // A missing control gets one shared set of events, emptied on every such call, so handlers
    // assigned to it are never run and the reference holds only until the next call for a missing
    // control.
    static ControlEvents scratch;
    ControlData* c = controlData(window_, index_);
    if (!c) {
        scratch = ControlEvents();
        return scratch;
    }
    return c->form.on;
}

std::string Control::text() const
{
    const ControlData* c = controlData(window_, index_);
    if (!c || !c->widget)
        return std::string();
    QWidget* w = c->widget;
    // Reads the live widget, not form.text; only kinds matched by none of these casts, such as a
    // toolbar or canvas, fall back to the stored text.
    if (auto* x = qobject_cast<QLineEdit*>(w))
        return detail::stdstr(x->text());
    if (auto* x = qobject_cast<QPlainTextEdit*>(w))
        return detail::stdstr(x->toPlainText());
    if (auto* x = qobject_cast<QTextEdit*>(w))
        return detail::stdstr(x->toPlainText());
    if (auto* x = qobject_cast<QComboBox*>(w))
        return detail::stdstr(x->currentText());
    if (auto* x = qobject_cast<QAbstractButton*>(w))
        return detail::stdstr(x->text());
    if (auto* x = qobject_cast<QGroupBox*>(w))
        return detail::stdstr(x->title());
    if (auto* x = qobject_cast<QLabel*>(w))
        return detail::stdstr(x->text());
    return c->form.text;
}

void Control::setText(std::string_view text)
{
    ControlData* c = controlData(window_, index_);
    if (!c || !c->widget)
        return;
    c->form.text = std::string(text);
    const QString t = detail::qstr(text);
    QWidget* w = c->widget;
    if (auto* x = qobject_cast<QLineEdit*>(w))
        x->setText(t);
    else if (auto* x = qobject_cast<QPlainTextEdit*>(w))
        x->setPlainText(t);
    else if (auto* x = qobject_cast<QTextEdit*>(w))
        x->setPlainText(t);
    else if (auto* x = qobject_cast<QComboBox*>(w))
        x->setEditText(t);
    else if (auto* x = qobject_cast<QAbstractButton*>(w))
        x->setText(t);
    else if (auto* x = qobject_cast<QGroupBox*>(w))
        x->setTitle(t);
    else if (auto* x = qobject_cast<QLabel*>(w))
        x->setText(t);
}

bool Control::checked() const
{
    const ControlData* c = controlData(window_, index_);
    auto* b = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
    return b && b->isChecked();
}

void Control::setChecked(bool checked)
{
    ControlData* c = controlData(window_, index_);
    auto* b = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
    if (!b)
        return;
    QButtonGroup* group = b->group();
    // A radio button in an exclusive group cannot be unchecked directly, so exclusivity is lifted
    // around that one change.
    if (group && !checked) {
        // An exclusive group refuses to turn its last button off.
        group->setExclusive(false);
        b->setChecked(false);
        group->setExclusive(true);
    } else {
        b->setChecked(checked);
    }
}

bool Control::enabled() const
{
    const ControlData* c = controlData(window_, index_);
    if (!c)
        return false;
    // isEnabledTo is false as well when a containing widget is disabled; a timer, which has no
    // widget, reports its form flag.
    return c->widget ? c->widget->isEnabledTo(c->widget->window()) : c->form.enabled;
}

void Control::setEnabled(bool enabled)
{
    ControlData* c = controlData(window_, index_);
    if (!c)
        return;
    c->form.enabled = enabled;
    if (c->widget)
        c->widget->setEnabled(enabled);
    // For a timer, enabling and disabling also starts and stops it.
    detail::startOrStopTimer(*c);
}

bool Control::visible() const
{
    const ControlData* c = controlData(window_, index_);
    // Reports the stored flag, so a control inside a hidden container still reads as visible.
    return c && c->form.visible;
}

void Control::setVisible(bool visible)
{
    ControlData* c = controlData(window_, index_);
    if (!c)
        return;
    c->form.visible = visible;
    if (c->widget)
        c->widget->setVisible(visible);
}

int Control::left() const
{
    const ControlData* c = controlData(window_, index_);
    // Geometry is read from the widget when there is one, otherwise from the form, and 0 for a
    // missing control.
    return c ? (c->widget ? c->widget->x() : c->form.left) : 0;
}

int Control::top() const
{
    const ControlData* c = controlData(window_, index_);
    return c ? (c->widget ? c->widget->y() : c->form.top) : 0;
}

int Control::width() const
{
    const ControlData* c = controlData(window_, index_);
    return c ? (c->widget ? c->widget->width() : c->form.width) : 0;
}

int Control::height() const
{
    const ControlData* c = controlData(window_, index_);
    return c ? (c->widget ? c->widget->height() : c->form.height) : 0;
}

namespace {

void setGeometry(int window, int index, int left, int top, int width, int height)
{
    ControlData* c = controlData(window, index);
    if (!c)
        return;
    // Sizes are clamped to 0 before they are stored, so form never holds a negative width or
    // height after this.
    width = std::max(0, width);
    height = std::max(0, height);
    c->form.left = left;
    c->form.top = top;
    c->form.width = width;
    c->form.height = height;
    if (c->widget)
        c->widget->setGeometry(left, top, width, height);
    // The raster has its new size at once, also while the widget is hidden.
    if (c->canvas && (c->canvas->width() != width || c->canvas->height() != height))
        c->canvas->resize(width, height);
}

} // namespace

// Each setter reads back the other three values, so only the one given changes.
void Control::setLeft(int left) { setGeometry(window_, index_, left, top(), width(), height()); }
void Control::setTop(int top) { setGeometry(window_, index_, left(), top, width(), height()); }
void Control::setWidth(int width) { setGeometry(window_, index_, left(), top(), width, height()); }
void Control::setHeight(int height) { setGeometry(window_, index_, left(), top(), width(), height); }
void Control::setSize(int width, int height) { setGeometry(window_, index_, left(), top(), width, height); }

void Control::setPicture(int picture)
{
    if (ControlData* c = controlData(window_, index_)) {
        c->form.picture = picture;
        detail::showPicture(*c);
    }
}

void Control::setPointer(int pointer)
{
    if (ControlData* c = controlData(window_, index_)) {
        c->form.pointer = pointer;
        detail::applyPointer(c->widget, pointer);
    }
}

void Control::setFocus()
{
    if (ControlData* c = controlData(window_, index_); c && c->widget)
        c->widget->setFocus(Qt::OtherFocusReason);
}

bool Control::hasFocus() const
{
    const ControlData* c = controlData(window_, index_);
    return c && c->widget && c->widget->hasFocus();
}

void Control::setTextColor(Color color)
{
    ControlData* c = controlData(window_, index_);
    // Without a widget nothing is stored, so a timer keeps its old colour in form.
    if (!c || !c->widget)
        return;
    c->form.textColor = color;
    detail::setPaletteColor(c->widget, QPalette::WindowText, color);
    detail::setPaletteColor(c->widget, QPalette::Text, color);
    detail::setPaletteColor(c->widget, QPalette::ButtonText, color);
}

void Control::setBackgroundColor(Color color)
{
    ControlData* c = controlData(window_, index_);
    if (!c || !c->widget)
        return;
    c->form.backgroundColor = color;
    // For a canvas only the background colour setting changes; the raster shows it after the next
    // clear or resize.
    if (c->canvas) {
        c->canvas->setBackgroundColor(color);
        return;
    }
    c->widget->setAutoFillBackground(true);
    detail::setPaletteColor(c->widget, QPalette::Window, color);
    detail::setPaletteColor(c->widget, QPalette::Base, color);
}

void Control::setToolTip(std::string_view text)
{
    if (ControlData* c = controlData(window_, index_); c && c->widget)
        c->widget->setToolTip(detail::qstr(text));
}

namespace {

QComboBox* comboOf(int window, int index)
{
    ControlData* c = controlData(window, index);
    return c ? qobject_cast<QComboBox*>(c->widget) : nullptr;
}

} // namespace

void Control::addItem(std::string_view text)
{
    if (QComboBox* combo = comboOf(window_, index_)) {
        // Restored after adding, so adding items never changes which item is selected, even when
        // the list was empty.
        const int current = combo->currentIndex();
        combo->addItem(detail::qstr(text));
        combo->setCurrentIndex(current); // adding selects nothing
    }
}

void Control::clearItems()
{
    if (QComboBox* combo = comboOf(window_, index_))
        combo->clear();
}

int Control::itemCount() const
{
    const QComboBox* combo = comboOf(window_, index_);
    return combo ? combo->count() : 0;
}

std::string Control::itemText(int index) const
{
    const QComboBox* combo = comboOf(window_, index_);
    return combo && index >= 0 && index < combo->count() ? detail::stdstr(combo->itemText(index)) : std::string();
}

int Control::currentIndex() const
{
    const QComboBox* combo = comboOf(window_, index_);
    return combo ? combo->currentIndex() : -1;
}

void Control::setCurrentIndex(int index)
{
    // An index out of range clears the selection rather than leaving the previous one selected.
    if (QComboBox* combo = comboOf(window_, index_))
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void Control::setInterval(int milliseconds)
{
    if (ControlData* c = controlData(window_, index_)) {
        c->form.interval = milliseconds;
        detail::startOrStopTimer(*c);
    }
}

int Control::interval() const
{
    const ControlData* c = controlData(window_, index_);
    return c ? c->form.interval : 0;
}

void Control::addToolbarButton(const ToolbarButtonForm& button)
{
    ControlData* c = controlData(window_, index_);
    if (!c || !c->toolbar)
        return;
    QAction* action = nullptr;
    // Separators also get an action, so they take up a button number.
    if (button.separator) {
        action = c->toolbar->addSeparator();
    } else {
        const QPixmap pixmap = detail::picturePixmap(button.picture);
        action = c->toolbar->addAction(QIcon(pixmap), detail::qstr(button.text));
        action->setToolTip(detail::qstr(button.tooltip.empty() ? button.text : button.tooltip));
        // The icon size only grows, to fit the largest picture added so far.
        if (!pixmap.isNull())
            c->toolbar->setIconSize(c->toolbar->iconSize().expandedTo(pixmap.size()));
        // The style applies to the whole toolbar: text with a picture puts text under icons, text
        // alone shows text only, and the last button that matches decides.
        if (!button.text.empty() && !pixmap.isNull())
            c->toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        else if (!button.text.empty())
            c->toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    c->toolbarActions.push_back(action);
    // Each toolbar button is a widget of its own, so it gets the toolbar's index and the window's
    // filter, and mouse events on it reach the toolbar control's handlers.
    if (QWidget* b = c->toolbar->widgetForAction(action)) {
        b->setProperty(detail::IndexProperty, index_);
        b->setMouseTracking(true);
        if (auto* w = detail::windowData(window_))
            b->installEventFilter(detail::filterOf(*w));
    }
}

int Control::toolbarButtonCount() const
{
    const ControlData* c = controlData(window_, index_);
    return c ? static_cast<int>(c->toolbarActions.size()) : 0;
}

void Control::setToolbarButtonEnabled(int index, bool enabled)
{
    ControlData* c = controlData(window_, index_);
    // Toolbar button numbers are 1-based, as in toolbarClick; numbers out of range are ignored.
    if (c && index >= 1 && index <= static_cast<int>(c->toolbarActions.size()))
        c->toolbarActions[static_cast<std::size_t>(index - 1)]->setEnabled(enabled);
}

Canvas* Control::canvas()
{
    ControlData* c = controlData(window_, index_);
    return c ? c->canvas.get() : nullptr;
}

Image Control::grab() const
{
    const ControlData* c = controlData(window_, index_);
    if (!c || !c->widget)
        return {};
    // Converted to RGB32 so each scanline can be read as QRgb values, which are then repacked into
    // the platform's colour layout.
    const QImage shot = c->widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Image out(shot.width(), shot.height());
    for (int y = 0; y < shot.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            out.at(x, y) = rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
    }
    return out;
}

void Control::simulateClick()
{
    ControlData* c = controlData(window_, index_);
    if (!c)
        return;
    // A button clicks through Qt: a disabled one does nothing, and a checkable one toggles before
    // its click handler runs.
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget)) {
        if (b->isEnabled())
            b->click();
    } else if (c->toolbar) {
        // A toolbar triggers only its first action, which reports number 1.
        if (!c->toolbarActions.empty())
            c->toolbarActions.front()->trigger();
    } else if (c->form.kind == ControlKind::Timer) {
        detail::runHandler(c->form.on.timer);
    } else {
        detail::runHandler(c->form.on.click);
    }
}

void Control::simulateChoice(int index)
{
    QComboBox* combo = comboOf(window_, index_);
    if (!combo || index < 0 || index >= combo->count())
        return;
    combo->setCurrentIndex(index);
    // Emitted by hand because activated comes only from the user, not from setCurrentIndex, so the
    // choice handler runs as if the user chose.
    Q_EMIT combo->activated(index);
}

void Control::simulateMouse(int type, const MouseEvent& event)
{
    ControlData* c = controlData(window_, index_);
    if (!c || !c->widget)
        return;
    QWidget* target = c->widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
        target = area->viewport();
    // type selects from this table: 0 press, 1 release, 2 move, 3 double-click; anything else is
    // ignored.
    static const QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseMove,
                                         QEvent::MouseButtonDblClick};
    if (type < 0 || type > 3)
        return;
    const auto toQt = [](int buttons) {
        Qt::MouseButtons b;
        if (buttons & LeftButton)
            b |= Qt::LeftButton;
        if (buttons & RightButton)
            b |= Qt::RightButton;
        if (buttons & MiddleButton)
            b |= Qt::MiddleButton;
        return b;
    };
    Qt::KeyboardModifiers mods;
    if (event.keys & ShiftKey)
        mods |= Qt::ShiftModifier;
    if (event.keys & ControlKey)
        mods |= Qt::ControlModifier;
    if (event.keys & AltKey)
        mods |= Qt::AltModifier;
    const QPointF local(event.x, event.y);
    // A move carries no changed button; type 0 with LeftButton gives a left press.
    const Qt::MouseButton button = type == 2 ? Qt::NoButton : static_cast<Qt::MouseButton>(toQt(event.button).toInt());
    // After a release no button is held any more; the other types count event.button as held.
    const Qt::MouseButtons held = type == 1 ? Qt::MouseButtons() : toQt(event.button);
    // The global position is derived from the target widget, so handlers see the same coordinates
    // a real mouse would give.
    QMouseEvent e(types[type], local, target->mapToGlobal(local), button, held, mods);
    QCoreApplication::sendEvent(target, &e);
}

void Control::simulateKey(std::string_view typed)
{
    ControlData* c = controlData(window_, index_);
    if (!c || !c->widget)
        return;
    // Through the application, so the control's event filter sees it first
    // and a key the control leaves goes on to its window.
    const int key = typed == "\r" ? Qt::Key_Return : typed == "\x1b" ? Qt::Key_Escape : 0;
    // Only a carriage return and an escape get real key codes; any other text is sent with key 0
    // and only its text.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, detail::qstr(typed));
    QCoreApplication::sendEvent(c->widget, &press);
}

} // namespace platform

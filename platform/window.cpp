/*
 * Keeps every window in a registry keyed by a growing integer id; Window and MenuItem are handles
 * holding ids that look up WindowData on each call, so a handle to a destroyed window reads zeros
 * or empties and its writes do nothing. load builds a WindowWidget with an optional menu bar and a
 * client widget for the controls, sizes it from outer size minus frame, then runs the created,
 * moved and resized handlers, looking the window up again after each. Geometry changes from Qt
 * events or setters pass through reportGeometry, which compares them with the last reported
 * values. destroyWindow unregisters the window, ends its modal loop, stops control timers, and
 * quits the application when the last window goes while runEventLoop runs.
 */
#include "platform/window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "platform/dispatch.h"
#include "platform/pictures.h"
#include "platform/qt_util.h"
#include "platform/window_impl.h"

namespace platform {
namespace detail {

struct Registry {
    std::map<int, std::unique_ptr<WindowData>> windows;
    // Only ever increased, so ids start at 1 and are never reused.
    int lastId = 0;
    // While true, loadModalWindow blocks until its window is destroyed; setModalWaiting turns this
    // off.
    bool modalWaiting = true;
    // True only while runEventLoop is inside QApplication::exec.
    bool loopRunning = false;
    std::map<int, QCursor> pointers;
    // makePointer increments before use, so the first number it hands out is 101.
    int lastPointer = 100;
};

Registry& registry()
{
    static Registry r;
    return r;
}

WindowData* windowData(int id)
{
    auto& w = registry().windows;
    const auto it = w.find(id);
    // An entry marked as destroying counts as absent, the same as an unknown id.
    return it == w.end() || it->second->destroying ? nullptr : it->second.get();
}

ControlData* controlData(int window, int index)
{
    WindowData* w = windowData(window);
    // A negative or too large index gives null rather than reaching outside the list.
    if (!w || index < 0 || index >= static_cast<int>(w->controls.size()))
        return nullptr;
    return w->controls[static_cast<std::size_t>(index)].get();
}

// Turns negative sizes into 0; larger values pass unchanged.
int clampSize(int v) { return v < 0 ? 0 : v; }

int menuBarHeight(const WindowData& w)
{
    return w.menuBar ? w.menuBar->sizeHint().height() : 0;
}

// The button that Enter (or Esc) clicks in the window: for Enter a focused
// push button, else the default button; for Esc the cancel button; only a
// visible, enabled one. Windows without such buttons keep the keys as they were.
QAbstractButton* buttonFor(const WindowData& w, bool enter)
{
    QAbstractButton* marked = nullptr;
    // When several controls carry the mark, the last one in the list is taken.
    for (const auto& c : w.controls) {
        const bool wanted = enter ? c->form.defaultButton : c->form.cancelButton;
        if (wanted && c->widget)
            marked = qobject_cast<QAbstractButton*>(c->widget.data());
    }
    if (!marked)
        return nullptr;
    // A focused push button is preferred only if some button carries the default mark, so a window
    // without one keeps Enter as it was.
    if (enter)
        if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            focused && focused->window() == w.widget && focused->isEnabled())
            return focused;
    return marked->isVisibleTo(w.widget) && marked->isEnabled() ? marked : nullptr;
}

// Holds only the window id and looks its data up on every event, so events arriving after
// destroyWindow find nothing and fall through to QWidget.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(int id, Qt::WindowFlags flags) : QWidget(nullptr, flags), id_(id)
    {
        // Tracking lets pointer moves without a pressed button reach the window.
        setMouseTracking(true);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (WindowData* w = windowData(id_)) {
            const int mh = menuBarHeight(*w);
            if (w->menuBar)
                w->menuBar->setGeometry(0, 0, width(), mh);
            // The menu bar takes the top mh pixels and the client the rest: at height 300 with a
            // 20-pixel bar the client sits at y 20 and is 280 high, never negative.
            w->client->setGeometry(0, mh, width(), std::max(0, height() - mh));
            layoutAlignedControls(*w);
            reportGeometry(*w);
        }
    }
    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        if (WindowData* w = windowData(id_))
            reportGeometry(*w);
    }
    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        // A minimise or maximise is reported even when position and size stay the same.
        if (event->type() == QEvent::WindowStateChange)
            if (WindowData* w = windowData(id_))
                reportGeometry(*w);
    }
    // Enter and Esc reach the window when the focused control leaves them.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool escape = event->key() == Qt::Key_Escape;
        WindowData* w = windowData(id_);
        // Only unmodified keys are taken over; Shift+Enter and the like go to QWidget.
        if (w && (enter || escape) && event->modifiers() == Qt::NoModifier) {
            if (QAbstractButton* target = buttonFor(*w, enter)) {
                event->accept();
                target->click();
                return;
            }
        }
        QWidget::keyPressEvent(event);
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            // The handler runs once per window, on the first activation after building has
            // finished.
            if (WindowData* w = windowData(id_); w && !w->building && !w->activated) {
                w->activated = true;
                runHandler(w->form.on.firstActivated);
            }
        }
        return QWidget::event(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        WindowData* w = windowData(id_);
        if (!w) {
            event->accept();
            return;
        }
        if (w->form.on.closeQuery) {
            bool allow = true;
            // Copied to a local so that the call still works if the handler replaces or clears
            // closeQuery.
            const std::function<bool()> query = w->form.on.closeQuery;
            enterHandler();
            allow = query();
            leaveHandler();
            if (!allow) {
                event->ignore();
                return;
            }
        }
        event->accept();
        // An accepted close destroys the window completely, since WA_DeleteOnClose is off and
        // nothing else deletes the widget.
        destroyWindow(id_);
    }

private:
    int id_;
};

void reportGeometry(WindowData& w)
{
    // Nothing is reported while load is still building the window, or once it is being destroyed.
    if (w.building || w.destroying)
        return;
    const int id = w.id;
    const Window handle(id);
    const int state = handle.state();
    // A change of state counts as a move, so moving a window from left 10 to 50 at the same size
    // runs only moved.
    const bool moved = handle.left() != w.reportedLeft || handle.top() != w.reportedTop || state != w.reportedState;
    const bool resized = handle.width() != w.reportedWidth || handle.height() != w.reportedHeight;
    w.reportedLeft = handle.left();
    w.reportedTop = handle.top();
    w.reportedState = state;
    w.reportedWidth = handle.width();
    w.reportedHeight = handle.height();
    if (moved)
        runHandler(w.form.on.moved);
    // Resized runs only if the moved handler left the window alive.
    if (resized && windowData(id))
        runHandler(w.form.on.resized);
}

void destroyWindow(int id)
{
    Registry& r = registry();
    WindowData* w = windowData(id);
    if (!w)
        return;
    // The destroyed handler runs while the window can still be looked up and changed.
    runHandler(w->form.on.destroyed);
    // Looked up again, because the handler may already have destroyed this window through a nested
    // call.
    auto it = r.windows.find(id);
    if (it == r.windows.end())
        return;
    // Taken out of the registry before anything else, so lookups from here on miss it; the data is
    // freed when this function returns.
    std::unique_ptr<WindowData> data = std::move(it->second);
    r.windows.erase(it);
    data->destroying = true;
    // Ends the loop in loadModalWindow, letting that call return.
    if (data->modalLoop)
        data->modalLoop->quit();
    // Stopped so that no control timer fires for a window that is gone.
    for (auto& c : data->controls)
        if (c->timer)
            c->timer->stop();
    if (data->widget) {
        data->widget->hide();
        data->widget->deleteLater(); // may be inside one of its own events
    }
    // The application quits only inside runEventLoop and only when no windows are left.
    if (r.windows.empty() && r.loopRunning)
        QCoreApplication::quit();
}

namespace {

void buildMenu(WindowData& w, QMenu* parentMenu, const MenuForm& form)
{
    // Menus are stored flat in depth-first order, each item's index being its place in w.menus:
    // "File" with "Open", "-" and "Exit" gets index 0 and its items 1, 2 and 3.
    auto data = std::make_unique<MenuData>();
    data->form = form;
    data->form.items.clear();
    const int index = static_cast<int>(w.menus.size());
    const int id = w.id;
    QString text = qstr(form.text);
    if (!form.items.empty()) {
        // An entry with items becomes a submenu, a "-" text becomes a separator, and anything else
        // becomes a clickable action.
        data->submenu = parentMenu ? parentMenu->addMenu(text) : w.menuBar->addMenu(text);
        data->action = data->submenu->menuAction();
    } else if (form.text == "-") {
        data->action = parentMenu ? parentMenu->addSeparator() : w.menuBar->addSeparator();
    } else {
        data->action = parentMenu ? parentMenu->addAction(text) : w.menuBar->addAction(text);
        // An item marked checked is made checkable even when checkable was not asked for.
        data->action->setCheckable(form.checkable || form.checked);
        data->action->setChecked(form.checked);
        // Captures the id and index rather than pointers and looks them up on each trigger, so a
        // trigger for a destroyed window does nothing.
        QObject::connect(data->action, &QAction::triggered, data->action, [id, index](bool) {
            if (WindowData* wd = windowData(id)) {
                MenuData& m = *wd->menus[static_cast<std::size_t>(index)];
                // Check marks belong to the program; a click does not toggle them.
                m.action->setChecked(m.form.checked);
                runHandler(m.form.click);
            }
        });
    }
    data->action->setEnabled(form.enabled);
    data->action->setVisible(form.visible);
    QMenu* submenu = data->submenu;
    // A repeated name points at the later item.
    if (!form.name.empty())
        w.menuIndex[form.name] = index;
    w.menus.push_back(std::move(data));
    // Children are built after their parent is stored, so they get later indices; their parent
    // here is the submenu just created.
    for (const MenuForm& item : form.items)
        buildMenu(w, submenu, item);
}

Qt::WindowFlags flagsOf(const WindowForm& form)
{
    // CustomizeWindowHint limits the frame to the hints listed: title, system menu and close
    // always, minimise and maximise only when the form asks.
    Qt::WindowFlags flags = (form.toolWindow ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.maximizeButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Makes the window belong to the open window named `ownerName`: the desktop
// keeps it above that window and minimises it with it (its transient
// parent), and showing it does not activate it. The widgets stay apart, so
// that each window is destroyed only by its own close.
void giveOwner(WindowData& w, const std::string& ownerName)
{
    const Window owner = findWindow(ownerName);
    WindowData* ownerData = windowData(owner.id());
    // An owner that is not open, or the window itself, leaves the window without an owner.
    if (!ownerData || ownerData == &w)
        return;
    w.widget->setAttribute(Qt::WA_ShowWithoutActivating);
    ownerData->widget->winId(); // both need their native windows for this
    w.widget->winId();
    w.widget->windowHandle()->setTransientParent(ownerData->widget->windowHandle());
}

Window load(const WindowForm& form, bool modal)
{
    Registry& r = registry();
    const int id = ++r.lastId;
    auto owned = std::make_unique<WindowData>();
    WindowData& w = *owned;
    w.id = id;
    w.form = form;
    // The stored copy drops the control and menu lists; those are held by the built widgets and
    // menu data instead.
    w.form.controls.clear();
    w.form.menus.clear();
    w.showWhenLoaded = form.visible;
    // Registered before any widget exists, so events raised while building can find the window.
    r.windows[id] = std::move(owned);

    w.widget = new WindowWidget(id, flagsOf(form));
    w.widget->setWindowTitle(qstr(form.caption));
    // Qt must not delete the widget on close; only destroyWindow does.
    w.widget->setAttribute(Qt::WA_DeleteOnClose, false);
    if (modal)
        w.widget->setWindowModality(Qt::ApplicationModal);
    if (!form.menus.empty()) {
        w.menuBar = new QMenuBar(w.widget);
        // A menu bar inside the widget counts toward its height, which the sizes below rely on.
        w.menuBar->setNativeMenuBar(false);
        for (const MenuForm& m : form.menus)
            buildMenu(w, nullptr, m);
    }
    w.client = new QWidget(w.widget);
    w.client->setMouseTracking(true);
    for (const ControlForm& c : form.controls)
        buildControl(w, c);

    const int mh = menuBarHeight(w);
    const int clientW = clampSize(form.width - FrameWidth);
    // Form sizes are outer sizes: a height of 400 with a 20-pixel menu bar gives a client 400 −
    // FrameHeight − 20 high and a widget 400 − FrameHeight high.
    const int clientH = clampSize(form.height - FrameHeight - mh);
    if (form.resizable)
        w.widget->resize(clientW, clientH + mh);
    else
        w.widget->setFixedSize(clientW, clientH + mh);
    int left = form.left;
    int top = form.top;
    if (form.centred) {
        // Centred on the primary screen by outer size: a 600-wide form on a 1920-wide screen gets
        // left 660.
        left = (screenWidth() - form.width) / 2;
        top = (screenHeight() - form.height) / 2;
    }
    w.widget->move(left, top);
    w.menuBar ? w.menuBar->setGeometry(0, 0, clientW, mh) : void();
    w.client->setGeometry(0, mh, clientW, clientH);
    layoutAlignedControls(w);
    if (!form.owner.empty())
        giveOwner(w, form.owner);

    // The reported values start at the built geometry, so later reports fire only on real changes.
    const Window handle(id);
    w.reportedLeft = handle.left();
    w.reportedTop = handle.top();
    w.reportedWidth = handle.width();
    w.reportedHeight = handle.height();
    w.reportedState = WindowNormal;
    w.building = false;

    // Created, moved and resized each run once in this order; each later step looks the window up
    // again because a handler may close it.
    runHandler(w.form.on.created);
    if (WindowData* still = windowData(id))
        runHandler(still->form.on.moved);
    if (WindowData* still = windowData(id))
        runHandler(still->form.on.resized);
    if (WindowData* still = windowData(id)) {
        // A handler may already have shown the window, or hidden it through setVisible.
        if (still->showWhenLoaded && !still->widget->isVisible()) {
            still->widget->show();
            // A new window takes the input, as under any window manager; a
            // bare X server would otherwise never activate it. An owned
            // window leaves the input where it is.
            if (!still->widget->testAttribute(Qt::WA_ShowWithoutActivating))
                still->widget->activateWindow();
        }
        // Reports any change that showing the window or the handlers made.
        reportGeometry(*still);
    }
    return handle;
}

} // namespace
} // namespace detail

using detail::runHandler;
using detail::windowData;

Window loadWindow(const WindowForm& form)
{
    return detail::load(form, false);
}

Window loadModalWindow(const WindowForm& form)
{
    // The nested level starts before loading, so a close that the window's
    // own handlers ask for (its created handler's included) is carried out
    // by the modal loop rather than waiting for the handler that opened it.
    detail::NestedLoop nested;
    const Window window = detail::load(form, true);
    // Returns at once when modal waiting is off, or when a handler has already closed the window.
    if (!detail::registry().modalWaiting || !window.exists())
        return window;
    QEventLoop loop;
    // destroyWindow quits this loop, so exec returns only once the window is gone.
    windowData(window.id())->modalLoop = &loop;
    loop.exec();
    return window;
}

void setModalWaiting(bool wait)
{
    detail::registry().modalWaiting = wait;
}

Window findWindow(std::string_view name)
{
    // Searched in id order, so with duplicate names the oldest open window wins.
    for (const auto& [id, data] : detail::registry().windows)
        if (!data->destroying && data->form.name == name)
            return Window(id);
    return Window();
}

std::vector<Window> allWindows()
{
    std::vector<Window> out;
    // In id order, which is the order of loading.
    for (const auto& [id, data] : detail::registry().windows)
        if (!data->destroying)
            out.emplace_back(id);
    return out;
}

bool Window::exists() const { return windowData(id_) != nullptr; }

std::string Window::name() const
{
    const auto* w = windowData(id_);
    return w ? w->form.name : std::string();
}

WindowEvents& Window::on()
{
    // Handlers set on a missing window go to this scratch object, which is cleared at the next
    // such call and belongs to no window.
    static WindowEvents scratch;
    auto* w = windowData(id_);
    if (!w) {
        scratch = WindowEvents();
        return scratch;
    }
    return w->form.on;
}

Control Window::control(std::string_view name) const
{
    const auto* w = windowData(id_);
    if (!w)
        return Control();
    // Unknown names give an empty handle.
    const auto it = w->controlIndex.find(std::string(name));
    return it == w->controlIndex.end() ? Control() : Control(id_, it->second);
}

MenuItem Window::menuItem(std::string_view name) const
{
    const auto* w = windowData(id_);
    if (!w)
        return MenuItem();
    const auto it = w->menuIndex.find(std::string(name));
    return it == w->menuIndex.end() ? MenuItem() : MenuItem(id_, it->second);
}

std::string Window::title() const
{
    const auto* w = windowData(id_);
    return w ? detail::stdstr(w->widget->windowTitle()) : std::string();
}

void Window::setTitle(std::string_view title)
{
    if (auto* w = windowData(id_))
        w->widget->setWindowTitle(detail::qstr(title));
}

int Window::left() const
{
    const auto* w = windowData(id_);
    return w ? w->widget->pos().x() : 0;
}

int Window::top() const
{
    const auto* w = windowData(id_);
    return w ? w->widget->pos().y() : 0;
}

int Window::width() const
{
    const auto* w = windowData(id_);
    // Outer sizes add the frame to the widget's size, matching the sizes used in WindowForm.
    return w ? w->widget->width() + FrameWidth : 0;
}

int Window::height() const
{
    const auto* w = windowData(id_);
    return w ? w->widget->height() + FrameHeight : 0;
}

int Window::clientWidth() const
{
    const auto* w = windowData(id_);
    // The client is the area below any menu bar.
    return w ? w->client->width() : 0;
}

int Window::clientHeight() const
{
    const auto* w = windowData(id_);
    return w ? w->client->height() : 0;
}

void Window::setLeft(int left)
{
    if (auto* w = windowData(id_)) {
        // The move is reported at once, not when the desktop confirms it.
        w->widget->move(left, w->widget->pos().y());
        detail::reportGeometry(*w);
    }
}

void Window::setTop(int top)
{
    if (auto* w = windowData(id_)) {
        w->widget->move(w->widget->pos().x(), top);
        detail::reportGeometry(*w);
    }
}

namespace {

void resizeOuter(int id, int outerWidth, int outerHeight)
{
    auto* w = windowData(id);
    if (!w)
        return;
    const QSize size(detail::clampSize(outerWidth - FrameWidth), detail::clampSize(outerHeight - FrameHeight));
    // A fixed-size window can only be changed through setFixedSize.
    if (w->form.resizable)
        w->widget->resize(size);
    else
        w->widget->setFixedSize(size);
    const int mh = detail::menuBarHeight(*w);
    if (w->menuBar)
        w->menuBar->setGeometry(0, 0, size.width(), mh);
    w->client->setGeometry(0, mh, size.width(), std::max(0, size.height() - mh));
    detail::layoutAlignedControls(*w);
    // The resized handler runs now, before the write returns, not when the
    // desktop gets round to confirming the new size.
    detail::reportGeometry(*w);
}

} // namespace

void Window::setWidth(int width)
{
    // The current outer height is kept; a width of 500 sets the widget to 500 − FrameWidth wide.
    resizeOuter(id_, width, height());
}

void Window::setHeight(int height)
{
    resizeOuter(id_, width(), height);
}

bool Window::visible() const
{
    const auto* w = windowData(id_);
    // While building, the answer is whether the window will be shown when loading ends.
    return w && (w->building ? w->showWhenLoaded : w->widget->isVisible());
}

void Window::setVisible(bool visible)
{
    auto* w = windowData(id_);
    if (!w)
        return;
    // Recorded too, so a window hidden by its created handler is not shown by load.
    w->showWhenLoaded = visible;
    w->widget->setVisible(visible);
}

namespace {
// A desktop without a window manager (a bare X server) ignores the request to
// maximize; give such a window the screen's available area ourselves once it
// is shown. Under a window manager the window is already that large.
void fillScreenWithoutWindowManager(QWidget* widget)
{
    // Checked after 250 milliseconds; the timer belongs to the widget, so deleting the widget
    // cancels it.
    QTimer::singleShot(250, widget, [widget] {
        if (!(widget->windowState() & Qt::WindowMaximized) || !widget->isVisible())
            return;
        const QScreen* screen = widget->screen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        // Only a maximised window smaller than the available area by more than 40 pixels in width
        // or 80 in height is resized.
        if (widget->frameGeometry().width() < available.width() - 40 ||
            widget->frameGeometry().height() < available.height() - 80)
        {
            widget->move(available.topLeft());
            widget->resize(available.size());
        }
    });
}
}  // namespace

int Window::state() const
{
    const auto* w = windowData(id_);
    if (!w)
        return WindowNormal;
    const Qt::WindowStates s = w->widget->windowState();
    // Minimised takes precedence when both flags are set.
    if (s & Qt::WindowMinimized)
        return WindowMinimized;
    if (s & Qt::WindowMaximized)
        return WindowMaximized;
    return WindowNormal;
}

void Window::setState(int state)
{
    auto* w = windowData(id_);
    if (!w)
        return;
    Qt::WindowStates s = Qt::WindowNoState;
    // Any number other than minimised or maximised gives the normal state.
    if (state == WindowMinimized)
        s = Qt::WindowMinimized;
    else if (state == WindowMaximized)
        s = Qt::WindowMaximized;
    w->widget->setWindowState(s);
    // A changed state runs the moved handler at once.
    detail::reportGeometry(*w);
    if (state == WindowMaximized)
        fillScreenWithoutWindowManager(w->widget);
}

void Window::bringToFront()
{
    if (auto* w = windowData(id_)) {
        if (w->widget->isMinimized())
            w->widget->setWindowState(w->widget->windowState() & ~Qt::WindowMinimized);
        w->widget->raise();
        w->widget->activateWindow();
    }
}

Window Window::owner() const
{
    const auto* w = windowData(id_);
    const QWindow* handle = w ? w->widget->windowHandle() : nullptr;
    const QWindow* parent = handle ? handle->transientParent() : nullptr;
    if (!parent)
        return Window();
    // The transient parent is matched against registered windows; a parent outside the registry
    // gives an empty handle.
    for (const auto& [id, data] : detail::registry().windows)
        if (!data->destroying && data->widget->windowHandle() == parent)
            return Window(id);
    return Window();
}

void Window::setPointer(int pointer)
{
    if (auto* w = windowData(id_))
        detail::applyPointer(w->client, pointer);
}

void Window::setEnabled(bool enabled)
{
    if (auto* w = windowData(id_))
        w->widget->setEnabled(enabled);
}

bool Window::enabled() const
{
    const auto* w = windowData(id_);
    return w && w->widget->isEnabled();
}

void Window::popupMenu(std::string_view menuName)
{
    auto* w = windowData(id_);
    if (!w)
        return;
    const auto it = w->menuIndex.find(std::string(menuName));
    if (it == w->menuIndex.end())
        return;
    // Only entries built with items have a submenu; a plain item or separator shows nothing.
    QMenu* menu = w->menus[static_cast<std::size_t>(it->second)]->submenu;
    if (!menu)
        return;
    detail::NestedLoop nested;
    // exec blocks until the menu is closed, opening it at the pointer.
    menu->exec(QCursor::pos());
}

void Window::close()
{
    if (!exists())
        return;
    // The close is handed to queueClose rather than carried out at once, and it skips closeQuery.
    detail::queueClose(id_, [](int id) { detail::destroyWindow(id); });
}

bool Window::simulateUserClose()
{
    auto* w = windowData(id_);
    if (!w)
        return false;
    // Goes through closeEvent, so closeQuery can refuse, which makes this return false.
    return w->widget->close();
}

bool MenuItem::exists() const
{
    auto* w = windowData(window_);
    // Only the window's existence and the index range are checked.
    return w && index_ >= 0 && index_ < static_cast<int>(w->menus.size());
}

namespace {

detail::MenuData* menuData(int window, int index)
{
    auto* w = windowData(window);
    if (!w || index < 0 || index >= static_cast<int>(w->menus.size()))
        return nullptr;
    return w->menus[static_cast<std::size_t>(index)].get();
}

} // namespace

bool MenuItem::checked() const
{
    const auto* m = menuData(window_, index_);
    // Reports the program's mark, which a click never changes.
    return m && m->form.checked;
}

void MenuItem::setChecked(bool checked)
{
    if (auto* m = menuData(window_, index_)) {
        m->form.checked = checked;
        // A check mark set by the program is shown even on an item that
        // was not made to carry one.
        if (checked && !m->submenu && !m->action->isSeparator())
            m->action->setCheckable(true);
        m->action->setChecked(checked);
    }
}

bool MenuItem::checkable() const
{
    const auto* m = menuData(window_, index_);
    return m && m->action->isCheckable();
}

bool MenuItem::enabled() const
{
    const auto* m = menuData(window_, index_);
    return m && m->action->isEnabled();
}

void MenuItem::setEnabled(bool enabled)
{
    if (auto* m = menuData(window_, index_))
        m->action->setEnabled(enabled);
}

bool MenuItem::visible() const
{
    const auto* m = menuData(window_, index_);
    return m && m->action->isVisible();
}

void MenuItem::setVisible(bool visible)
{
    if (auto* m = menuData(window_, index_))
        m->action->setVisible(visible);
}

std::string MenuItem::text() const
{
    const auto* m = menuData(window_, index_);
    return m ? m->form.text : std::string();
}

void MenuItem::setText(std::string_view text)
{
    if (auto* m = menuData(window_, index_)) {
        m->form.text = std::string(text);
        m->action->setText(detail::qstr(text));
    }
}

void MenuItem::simulateClick()
{
    // A disabled item ignores the click, as it would for the user.
    if (auto* m = menuData(window_, index_); m && m->action->isEnabled())
        m->action->trigger();
}

int makePointer(int picture, int hotX, int hotY, Color transparent)
{
    const QPixmap pixmap = detail::picturePixmap(picture, transparent);
    // A picture that cannot be made into a pixmap gives the default pointer.
    if (pixmap.isNull())
        return PointerDefault;
    auto& r = detail::registry();
    const int number = ++r.lastPointer;
    // Pointers made here are never removed, so their numbers stay valid.
    r.pointers.emplace(number, QCursor(pixmap, hotX, hotY));
    return number;
}

namespace detail {

void applyPointer(QWidget* widget, int pointer)
{
    if (!widget)
        return;
    const auto it = registry().pointers.find(pointer);
    // PointerCross is built in; a number from makePointer gives its cursor; any other number
    // restores the widget's default.
    if (pointer == PointerCross)
        widget->setCursor(Qt::CrossCursor);
    else if (it != registry().pointers.end())
        widget->setCursor(it->second);
    else
        widget->unsetCursor();
}

} // namespace detail

int screenWidth()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // The whole primary screen, or 0 when there is no screen.
    return s ? s->geometry().width() : 0;
}

int screenHeight()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

void cursorPosition(int& x, int& y)
{
    const QPoint p = QCursor::pos();
    x = p.x();
    y = p.y();
}

Color screenPixel(int x, int y)
{
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return NoColor;
    // Window id 0 grabs from the whole desktop, one pixel at (x, y); a failed grab gives NoColor.
    const QImage image = s->grabWindow(0, x, y, 1, 1).toImage();
    if (image.isNull() || image.width() < 1)
        return NoColor;
    const QRgb p = image.pixel(0, 0);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

void processPendingEvents()
{
    // Deferred deletions are left to the event loop: a handler that processes
    // events may belong to a window the user has just closed.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int runEventLoop()
{
    auto& r = detail::registry();
    // Returns 0 at once when no window is open, since nothing could end the loop.
    if (r.windows.empty())
        return 0;
    // Qt must not quit on its own when windows are hidden; destroyWindow decides when the last
    // window is gone.
    QApplication::setQuitOnLastWindowClosed(false);
    r.loopRunning = true;
    const int code = QApplication::exec();
    r.loopRunning = false;
    return code;
}

} // namespace platform

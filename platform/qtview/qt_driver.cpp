#include "platform/qtview/qt_driver.h"

#include "platform/forms/form.h"
#include "platform/forms/observer.h"
#include "platform/forms/timer.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/view.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace qtview {

// Ends modal waits when their window goes, and re-arms the timer when the queue may have moved.
class QtDriver::Watcher : public forms::ModelObserver {
public:
    explicit Watcher(QtDriver& driver) : driver_(driver) { forms::addObserver(this); }
    ~Watcher() override { forms::removeObserver(this); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    void propertyChanged(forms::Control& control, std::string_view property) override {
        if ((property == "Enabled" || property == "Interval") && dynamic_cast<forms::TimerControl*>(&control))
            driver_.scheduleTimers();
    }
    void controlLoaded(forms::Control& control) override {
        if (dynamic_cast<forms::TimerControl*>(&control)) driver_.scheduleTimers();
    }
    void formLoaded(forms::Form&) override { driver_.scheduleTimers(); }
    void formHidden(forms::Form& form) override { driver_.endModal(form); }
    void formUnloaded(forms::Form& form) override {
        driver_.endModal(form);
        driver_.scheduleTimers();
    }

private:
    QtDriver& driver_;
};

QtDriver::QtDriver() : watcher_(std::make_unique<Watcher>(*this)), view_(std::make_unique<View>()) {
    clock_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fireTimers(); });
    scheduleTimers();
}

QtDriver::~QtDriver() {
    if (pointerOverridden_) QGuiApplication::restoreOverrideCursor();
}

// ---- timers and waits ----

std::int64_t QtDriver::nowMs() const { return clock_.elapsed(); }

void QtDriver::scheduleTimers() {
    std::optional<std::int64_t> due = forms::timers().nextDue();
    if (due == armedFor_ && (timer_.isActive() || !due)) return;
    armedFor_ = due;
    if (!due) {
        timer_.stop();
        return;
    }
    std::int64_t wait = std::clamp<std::int64_t>(*due - nowMs(), 0, 24 * 3600 * 1000);
    timer_.start(static_cast<int>(wait));
}

void QtDriver::fireTimers() {
    armedFor_.reset();
    // A real clock may stall (a modal dialog, a slow handler): late timers fire once, not in bursts.
    forms::timers().advanceTo(nowMs(), false);
    scheduleTimers();
}

void QtDriver::runModal(forms::Form& form) {
    if (!form.isLoaded() || !form.visible()) return;
    QEventLoop loop;
    modal_.push_back({&form, &loop});
    scheduleTimers();
    loop.exec(QEventLoop::DialogExec);
    modal_.erase(
        std::remove_if(modal_.begin(), modal_.end(), [&](const Modal& m) { return m.loop == &loop; }),
        modal_.end());
}

void QtDriver::endModal(forms::Form& form) {
    for (const Modal& m : modal_)
        if (m.form == &form) m.loop->quit();
}

void QtDriver::doEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    fireTimers();
}

void QtDriver::sleep(int ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

// ---- clipboard, beep, screen, pointer ----

std::string QtDriver::clipboardText() const { return fromQ(QGuiApplication::clipboard()->text()); }

void QtDriver::setClipboardText(const std::string& text) { QGuiApplication::clipboard()->setText(toQ(text)); }

std::string QtDriver::clipboardPicture() const {
    QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

void QtDriver::setClipboardPicture(const std::string& bytes) {
    QImage image;
    if (image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
        QGuiApplication::clipboard()->setImage(image);
}

void QtDriver::clearClipboard() { QGuiApplication::clipboard()->clear(); }

void QtDriver::beep() { QApplication::beep(); }

// Qt's own sound classes are in Qt Multimedia, which the program does not use: the desktop's
// sound player plays the file, and the call waits for it as the original's does.
bool QtDriver::playSound(const std::string& file) {
    if (!QFileInfo::exists(toQ(file))) return false;
    for (const char* name : {"paplay", "aplay"}) {
        const QString player = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!player.isEmpty()) return QProcess::execute(player, {toQ(file)}) == 0;
    }
    return false;
}

int QtDriver::screenWidth() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? toTwips(screen->geometry().width()) : UiDriver::screenWidth();
}

int QtDriver::screenHeight() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? toTwips(screen->geometry().height()) : UiDriver::screenHeight();
}

void QtDriver::setMousePointer(int pointer) {
    if (pointer == forms::vbDefault) {
        if (pointerOverridden_) QGuiApplication::restoreOverrideCursor();
        pointerOverridden_ = false;
        return;
    }
    QCursor cursor(cursorShape(pointer));
    if (pointerOverridden_)
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
    pointerOverridden_ = true;
}

// ---- text measurement ----

int QtDriver::textWidth(const forms::Font& font, const std::string& text) const {
    QFontMetrics metrics(toQFont(font));
    int widest = 0;
    for (const QString& line : lineBreaks(text).split(QChar('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return toTwips(widest);
}

int QtDriver::textHeight(const forms::Font& font) const {
    return toTwips(QFontMetrics(toQFont(font)).height());
}

}  // namespace qtview

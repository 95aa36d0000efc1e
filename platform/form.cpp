#include "platform/form.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <map>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/current_screen.h"
#include "platform/qt/widgets.h"
#include "platform/qt/x11.h"

namespace platform {
namespace {

std::vector<Form*> loaded_forms;

void EndIfNothingIsLoaded() {
  if (loaded_forms.empty()) {
    End();
  }
}

QPoint ScreenOrigin() { return qt::CurrentScreen().geometry().topLeft(); }

QSizeF OuterSize(QWidget& window) {
  return QSizeF(window.size()).grownBy(qt::FrameMargins(window));
}

QPointF OuterCorner(QWidget& window) {
  const std::optional<QPoint> client = qt::ClientCorner(window);
  if (!client) {
    return window.pos() - ScreenOrigin();
  }
  const QMarginsF frame = qt::FrameMargins(window);
  return QPointF(*client - ScreenOrigin()) / window.devicePixelRatio() -
         QPointF(frame.left(), frame.top());
}

// QWidget::move keeps the place until the window is shown, but only the native window can be told
// that it is the place of the frame and not of the client area.
void MoveOuterCorner(QWidget& window, QPoint on_screen) {
  if (!window.isVisible()) {
    window.move(ScreenOrigin() + on_screen);
  }
  if (QWindow* native = window.windowHandle()) {
    native->setFramePosition(ScreenOrigin() + on_screen);
  }
}

}  // namespace

Form::Form(const FormDesign& design) : design_(design) {}

void Form::Show() {
  if (!window_) {
    Load();
  }
  window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void Form::Unload() {
  if (!window_) {
    return;
  }
  for (Control* control : controls_) {
    control->Unload();
  }
  window_->hide();
  window_.reset();
  std::erase(loaded_forms, this);
  QTimer::singleShot(0, qApp, EndIfNothingIsLoaded);
}

void Form::UnloadAll() {
  while (!loaded_forms.empty()) {
    loaded_forms.back()->Unload();
  }
}

Twips Form::Left() const { return qt::ToTwips(OuterCorner(*window_).x()); }

Twips Form::Top() const { return qt::ToTwips(OuterCorner(*window_).y()); }

Twips Form::Width() const { return qt::ToTwips(OuterSize(*window_).width()); }

void Form::SetLeft(Twips left) { MoveOuterCorner(*window_, qt::ToQPoint({left, Top()})); }

void Form::SetTop(Twips top) { MoveOuterCorner(*window_, qt::ToQPoint({Left(), top})); }

// The event being handled may belong to this window, so Qt may still be inside it.
void Form::DeleteLater::operator()(qt::Window* window) const { window->deleteLater(); }

void Form::Load() {
  window_.reset(new qt::Window(design_, qt::CurrentScreen(), [this] { Unload(); }));
  loaded_forms.push_back(this);
  for (Control* control : controls_) {
    control->Load(*window_);
  }
  SetTabOrder();
  Form_Load();
  if (design_.start_up_position == StartUpPosition::kCentreOfScreen) {
    CentreOnScreen();
  }
  // Creates the native window if need be. Weston heeds only the place at which that happens.
  window_->winId();
  if (design_.defines_screen) {
    qt::LetCurrentScreenFollow(*window_);
  }
}

void Form::SetTabOrder() {
  std::map<int, QWidget*> tab_stops;
  for (const Control* control : controls_) {
    control->AddTabStop(tab_stops);
  }
  QWidget* previous = nullptr;
  for (const auto& [tab_index, widget] : tab_stops) {
    if (previous) {
      QWidget::setTabOrder(previous, widget);
    } else {
      widget->setFocus();
    }
    previous = widget;
  }
}

void Form::CentreOnScreen() {
  const QSizeF size = OuterSize(*window_);
  const QSize margin = qt::CurrentScreen().size() - size.toSize();
  MoveOuterCorner(*window_, {margin.width() / 2, margin.height() / 2});

  // KWin tells the size of a frame only once it has shown one.
  window_->on_framed = [this, size] {
    if (OuterSize(*window_) != size) {
      CentreOnScreen();
    }
  };
}

}  // namespace platform

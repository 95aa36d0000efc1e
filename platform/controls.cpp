/*
 * Builds the Qt objects behind a form's controls and passes their events to the handlers.
 * Constructing a control enters it in its form's list, which Form::Load walks in that order; for
 * boxes, Load calls the derived CreateWidget and then applies the shared properties. object_ is
 * the link to Qt and is null between loads, so properties can be used only while the form is
 * loaded. Handlers belong to the control and so survive a reload.
 */
#include "platform/controls.h"

#include <QPushButton>
#include <QTimer>

#include "platform/form.h"
#include "platform/qt/convert.h"
#include "platform/qt/widgets.h"

namespace platform {
namespace {

// Calls the handler that is set at the time of the event, if one is.
template <typename... Arguments>
auto Raising(const std::function<void(Arguments...)>& handler) {
  // Holds a reference to the control's own handler, so a handler set after loading still takes
  // effect; the control must outlive the callback. A char16_t& argument is passed through as a
  // reference, which lets on_key_press change the key.
  return [&handler](Arguments... arguments) {
    if (handler) {
      handler(arguments...);
    }
  };
}

}  // namespace

Control::Control(Form& form) { form.controls_.push_back(this); }

void Control::Unload() {
  object_->blockSignals(true);  // it is deleted a little later, and must raise nothing until then
  object_ = nullptr;
}

BoxControl::BoxControl(Form& form, const ControlDesign& design)
    : Control(form), design_(design), form_(form) {}

BoxControl::BoxControl(Frame& frame, const ControlDesign& design)
    : BoxControl(frame.form_, design) {
  frame_ = &frame;
}

void BoxControl::SetVisible(bool visible) { Widget().setVisible(visible); }

void BoxControl::Load(QWidget& window) {
  // The frame's widget must exist by now. It does if the frame is constructed before its contents,
  // because controls load in order of construction.
  QWidget* widget = CreateWidget(frame_ ? frame_->Widget() : window);
  object_ = widget;
  widget->setGeometry(qt::ToQRect(design_.box));
  widget->setToolTip(qt::ToQString(design_.tool_tip));
  widget->setAccessibleName(qt::ToQString(design_.accessible_name));
  widget->setVisible(design_.visible);
  if (const auto& icon = design_.mouse_icon) {
    widget->setCursor(QCursor(qt::ToQPixmap(icon->picture), icon->hot_x, icon->hot_y));
  }
}

void BoxControl::AddTabStop(std::map<int, QWidget*>& by_tab_index) const {
  if (Widget().focusPolicy() != Qt::NoFocus) {
    // Of two focusable controls with the same tab index, the later one replaces the earlier, which
    // then gets no place in the order.
    by_tab_index[design_.tab_index] = &Widget();
  }
}

// The cast holds because Load stores a QWidget here for every BoxControl.
QWidget& BoxControl::Widget() const { return *static_cast<QWidget*>(object_); }

QWidget* CommandButton::CreateWidget(QWidget& parent) {
  auto* button = new QPushButton(qt::ToQString(design_.caption), &parent);
  button->setFont(qt::ToQFont(design_.font));
  QObject::connect(button, &QPushButton::clicked, Raising(on_click));
  return button;
}

std::string TextBox::Text() const { return static_cast<QLineEdit*>(object_)->text().toStdString(); }

QWidget* TextBox::CreateWidget(QWidget& parent) {
  auto* edit = new qt::FilteredLineEdit(design_, parent, Raising(on_key_press));
  QObject::connect(edit, &QLineEdit::textChanged, Raising(on_change));
  return edit;
}

std::string Label::Caption() const {
  return static_cast<qt::FittedLabel*>(object_)->Caption().toStdString();
}

void Label::SetCaption(std::string_view caption) {
  static_cast<qt::FittedLabel*>(object_)->SetCaption(qt::ToQString(caption));
}

QWidget* Label::CreateWidget(QWidget& parent) {
  return new qt::FittedLabel(design_, parent, Raising(on_click));
}

QWidget* Frame::CreateWidget(QWidget& parent) { return new qt::GroupBox(design_, parent); }

QWidget* PictureBox::CreateWidget(QWidget& parent) { return new qt::PictureView(design_, parent); }

Line::Line(Form& form, const LineDesign& design) : Control(form), design_(design) {}

void Line::Load(QWidget& window) { object_ = new qt::LineView(design_, window); }

Timer::Timer(Form& form) : Control(form) {}

void Timer::SetInterval(std::chrono::milliseconds interval) {
  // On a running timer this starts the wait afresh with the new interval.
  static_cast<QTimer*>(object_)->start(interval);
}

void Timer::Load(QWidget& window) {
  auto* timer = new QTimer(&window);
  QObject::connect(timer, &QTimer::timeout, Raising(on_timer));
  object_ = timer;
}

}  // namespace platform

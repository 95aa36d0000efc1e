// Controls are members of their Form and live as long as it does. Their properties can be used
// while the form is loaded; every load brings them back as designed.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "platform/design.h"

class QObject;
class QWidget;

namespace platform {

class Form;
class Frame;

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

 protected:
  explicit Control(Form& form);
  ~Control() = default;

  QObject* object_ = nullptr;  // owned by the form's window; null while the form is not loaded

 private:
  friend class Form;

  virtual void Load(QWidget& window) = 0;
  virtual void AddTabStop(std::map<int, QWidget*>& /*by_tab_index*/) const {}
  void Unload();
};

// A control that fills a box in its window or in a frame.
class BoxControl : public Control {
 public:
  BoxControl(Form& form, const ControlDesign& design);
  BoxControl(Frame& frame, const ControlDesign& design);

  void SetVisible(bool visible);

 protected:
  ~BoxControl() = default;

  const ControlDesign design_;

 private:
  virtual QWidget* CreateWidget(QWidget& parent) = 0;

  void Load(QWidget& window) final;
  void AddTabStop(std::map<int, QWidget*>& by_tab_index) const final;
  QWidget& Widget() const;

  Form& form_;
  const BoxControl* frame_ = nullptr;
};

class CommandButton final : public BoxControl {
 public:
  using BoxControl::BoxControl;

  std::function<void()> on_click;

 private:
  QWidget* CreateWidget(QWidget& parent) override;
};

class TextBox final : public BoxControl {
 public:
  using BoxControl::BoxControl;

  std::string Text() const;

  // Sees each typed character before the text does, and may replace it; 0 drops it.
  std::function<void(char16_t& key)> on_key_press;
  // Follows each change of the text, typed or not.
  std::function<void()> on_change;

 private:
  QWidget* CreateWidget(QWidget& parent) override;
};

class Label final : public BoxControl {
 public:
  using BoxControl::BoxControl;

  std::string Caption() const;
  void SetCaption(std::string_view caption);

  std::function<void()> on_click;

 private:
  QWidget* CreateWidget(QWidget& parent) override;
};

class Frame final : public BoxControl {
 public:
  using BoxControl::BoxControl;

 private:
  QWidget* CreateWidget(QWidget& parent) override;
};

class PictureBox final : public BoxControl {
 public:
  using BoxControl::BoxControl;

 private:
  QWidget* CreateWidget(QWidget& parent) override;
};

class Line final : public Control {
 public:
  Line(Form& form, const LineDesign& design);

 private:
  void Load(QWidget& window) override;

  const LineDesign design_;
};

// Idle after each load until it is given an interval.
class Timer final : public Control {
 public:
  explicit Timer(Form& form);

  void SetInterval(std::chrono::milliseconds interval);

  std::function<void()> on_timer;

 private:
  void Load(QWidget& window) override;
};

}  // namespace platform

// The Qt widgets behind forms and controls, where Qt's own do not quite do.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "platform/design.h"

namespace platform::qt {

class Window final : public QWidget {
 public:
  Window(const FormDesign& design, QScreen& screen, std::function<void()> on_close);

  // Follows the window manager's first move of the window, which makes room for the frame.
  std::function<void()> on_framed;

 private:
  void paintEvent(QPaintEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  const FormDesign& design_;
  const std::function<void()> on_close_;
  QPixmap picture_;
};

// Passes each typed character through a filter. Pasting and other editing go past it.
class FilteredLineEdit final : public QLineEdit {
 public:
  FilteredLineEdit(const ControlDesign& design, QWidget& parent,
                   std::function<void(char16_t&)> filter);

 private:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QString Filtered(const QString& typed) const;

  const std::function<void(char16_t&)> filter_;
};

// Keeps its size, and fits the caption into it.
class FittedLabel final : public QLabel {
 public:
  FittedLabel(const ControlDesign& design, QWidget& parent, std::function<void()> on_click);

  QString Caption() const;
  void SetCaption(const QString& caption);

 private:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  const ControlDesign& design_;
  const std::function<void()> on_click_;
};

// Has its caption in the top border line, which not every Qt style does.
class GroupBox final : public QGroupBox {
 public:
  GroupBox(const ControlDesign& design, QWidget& parent);

 private:
  void paintEvent(QPaintEvent* event) override;

  const ControlDesign& design_;
};

class PictureView final : public QLabel {
 public:
  PictureView(const ControlDesign& design, QWidget& parent);
};

class LineView final : public QWidget {
 public:
  LineView(const LineDesign& design, QWidget& window);

 private:
  void paintEvent(QPaintEvent* event) override;

  const LineDesign& design_;
};

}  // namespace platform::qt

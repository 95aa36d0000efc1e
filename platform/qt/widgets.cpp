/*
 * Supplies the Qt widgets that the platform's forms and controls create, each drawn and coloured
 * from its design. The widgets know nothing of Form or Control: they report through the callbacks
 * they are given, for closing, clicks and typed characters. Window also offers on_framed, which
 * Form uses to centre again once the frame's size is known. Pictures and label fitting wait until
 * a widget is painted or shown, so the text held by a label before that is still unwrapped.
 */
#include "platform/qt/widgets.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <utility>

#include "platform/qt/convert.h"
#include "platform/qt/x11.h"

namespace platform::qt {
namespace {

// Designed grounds are light, so the light text of a dark desktop scheme would not show on them.
QColor DefaultInkOnDesignedGround() {
  const QColor ink = QGuiApplication::palette().color(QPalette::WindowText);
  return ink.lightnessF() < 0.5F ? ink : QColor(Qt::black);
}

void SetColours(QWidget& widget, const ControlDesign& design, QPalette::ColorRole ink,
                QPalette::ColorRole ground) {
  QPalette palette;
  if (design.back_colour) {
    palette.setColor(ground, ToQColor(*design.back_colour));
    palette.setColor(ink, DefaultInkOnDesignedGround());
  }
  // Comes after the ground, so that a designed text colour wins over the default ink.
  if (design.fore_colour) {
    palette.setColor(ink, ToQColor(*design.fore_colour));
  }
  widget.setPalette(palette);
}

Qt::WindowFlags WindowFlags(BorderStyle style) {
  switch (style) {
    case BorderStyle::kNone:
      return Qt::SplashScreen | Qt::FramelessWindowHint;
    case BorderStyle::kFixedSingle:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    case BorderStyle::kSizable:
      break;
  }
  return Qt::Window;
}

// Delete and the Ctrl shortcuts come with a text too, but Qt does not insert it.
bool TypesCharacter(const QKeyEvent& event) {
  // Ctrl counts as a shortcut with or without Shift. Ctrl+Alt does not, so a character typed with
  // both still reaches the filter.
  const bool is_shortcut = (event.modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier;
  return !event.text().isEmpty() && !is_shortcut && event.key() != Qt::Key_Delete;
}

// Qt's own wrapping also breaks after "/" and "-", in the middle of a formula or an address.
QString WrappedAtSpaces(const QString& caption, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  QStringList lines;
  for (const QString& word : caption.split(' ')) {
    // Fills each line as far as it goes. At a width of 100, with a space of 3, words of 60 and 30
    // share a line (93), and a following 50 starts the next. A word wider than the label gets a
    // line to itself and is not broken.
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + ' ' + word) <= width) {
      lines.last() += ' ' + word;
    } else {
      lines.append(word);
    }
  }
  return lines.join('\n');
}

QFont ShrunkToFit(const QString& caption, QFont font, int width) {
  // Goes down a pixel at a time, from 11 for the standard 8.25 points. It stops at 1, since Qt
  // takes no pixel size of 0, even if the caption is still too wide.
  while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(caption) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

}  // namespace

Window::Window(const FormDesign& design, QScreen& screen, std::function<void()> on_close)
    : QWidget(nullptr, WindowFlags(design.border_style)),
      design_(design),
      on_close_(std::move(on_close)) {
  setWindowTitle(ToQString(design.caption));
  setWindowIcon(ToQPixmap(design.icon));
  setScreen(&screen);
  // Starts on the right monitor; the form's own placing follows later.
  move(screen.geometry().topLeft());
  resize(ToQSize(design.client_size));
  if (design.border_style != BorderStyle::kSizable) {
    setFixedSize(size());
  }
  RequestFrameMargins(*this);
}

// The ground is painted, not put in the palette, where the controls would inherit it.
void Window::paintEvent(QPaintEvent*) {
  // Decoded only now, so that it does not hold up the window's appearing.
  if (picture_.isNull()) {
    // Without a designed picture this stays null, and each paint merely gets another empty pixmap.
    picture_ = ToQPixmap(design_.picture);
  }
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(design_.back_colour));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(0, 0, picture_);
}

void Window::moveEvent(QMoveEvent* event) {
  if (event->spontaneous() && isVisible() && on_framed) {
    // Runs once per setting. The callback is taken out before the call because
    // Form::CentreOnScreen sets a new one while it runs, which clearing afterwards would erase.
    std::exchange(on_framed, nullptr)();
  }
}

void Window::closeEvent(QCloseEvent* event) {
  if (design_.border_style == BorderStyle::kNone) {
    event->ignore();
  } else {
    // This unloads the form, yet the window outlives the call because Form deletes it with
    // deleteLater().
    on_close_();
  }
}

FilteredLineEdit::FilteredLineEdit(const ControlDesign& design, QWidget& parent,
                                   std::function<void(char16_t&)> filter)
    : QLineEdit(&parent), filter_(std::move(filter)) {
  setFont(ToQFont(design.font));
  SetColours(*this, design, QPalette::Text, QPalette::Base);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent* event) {
  if (!TypesCharacter(*event)) {
    QLineEdit::keyPressEvent(event);
  } else if (const QString text = Filtered(event->text()); !text.isEmpty()) {
    // QLineEdit inserts the text of the event, so the filtered text has to travel in a new one. If
    // nothing is left, the key is dropped.
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), text);
    QLineEdit::keyPressEvent(&filtered);
  }
}

// Text still being composed is not passed on: it would replace the selection before the filter
// has seen it.
void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString text = Filtered(event->commitString());
  // If the filter rejects the whole text, the event goes no further, so the selection stays. An
  // event that came without text is passed on, since it may still ask for a replacement.
  if (text.isEmpty() && !event->commitString().isEmpty()) {
    return;
  }
  QInputMethodEvent filtered;
  filtered.setCommitString(text, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

QString FilteredLineEdit::Filtered(const QString& typed) const {
  QString text;
  for (QChar character : typed) {
    // The filter writes into this copy of the character. It sees UTF-16 units, so a character
    // outside the basic plane arrives as two calls.
    filter_(character.unicode());
    if (!character.isNull()) {
      text += character;
    }
  }
  return text;
}

FittedLabel::FittedLabel(const ControlDesign& design, QWidget& parent,
                         std::function<void()> on_click)
    : QLabel(&parent), design_(design), on_click_(std::move(on_click)) {
  const bool single_line = design.overflow == Overflow::kShrinkType;
  const int padding = single_line ? 2 : 0;
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | (single_line ? Qt::AlignVCenter : Qt::AlignTop));
  setContentsMargins(padding, 0, padding, 0);
  setAutoFillBackground(!design.transparent);
  SetColours(*this, design, QPalette::WindowText, QPalette::Window);
  setText(ToQString(design.caption));
}

// Undoes the line breaks of WrappedAtSpaces, so that showEvent can fit the same caption again. A
// line break in the caption itself also comes back as a space.
QString FittedLabel::Caption() const { return text().replace('\n', ' '); }

void FittedLabel::SetCaption(const QString& caption) {
  const QFont font = ToQFont(design_.font);
  // Measured from the design, less the padding: a box of 2775 twips gives 185 pixels, or 181 for a
  // label that shrinks its type.
  const int room = ToQRect(design_.box).marginsRemoved(contentsMargins()).width();
  if (design_.overflow == Overflow::kShrinkType) {
    setFont(ShrunkToFit(caption, font, room));
    setText(caption);
  } else {
    setFont(font);
    setText(WrappedAtSpaces(caption, font, room));
  }
}

// The designed caption is fitted only now, so that a hidden label loads no font at start-up.
void FittedLabel::showEvent(QShowEvent*) { SetCaption(Caption()); }

// Accepting the press makes Qt send the release here too; an ignored press would go to the parent.
void FittedLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void FittedLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Letting go outside the label cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->pos())) {
    on_click_();
  }
}

GroupBox::GroupBox(const ControlDesign& design, QWidget& parent)
    : QGroupBox(ToQString(design.caption), &parent), design_(design) {
  setFont(ToQFont(design.font));
}

void GroupBox::paintEvent(QPaintEvent*) {
  constexpr int kCaptionLeft = 6;
  constexpr int kCaptionPadding = 3;
  // A frame's design must set back_colour, as value() throws without one.
  const QColor ground = ToQColor(design_.back_colour.value());
  const QRect caption(kCaptionLeft, 0,
                      fontMetrics().horizontalAdvance(title()) + 2 * kCaptionPadding,
                      fontMetrics().height());

  QPainter painter(this);
  painter.fillRect(rect(), ground);
  painter.setPen(ground.darker(150));
  // The border's top runs at mid-height of the caption. The order matters: the fill that follows
  // cuts the gap in which the title is then drawn.
  painter.drawRect(QRectF(rect()).adjusted(0.5, caption.center().y() + 1.5, -0.5, -0.5));
  painter.fillRect(caption, ground);
  painter.setPen(DefaultInkOnDesignedGround());
  painter.drawText(caption, Qt::AlignCenter, title());
}

PictureView::PictureView(const ControlDesign& design, QWidget& parent) : QLabel(&parent) {
  setPixmap(ToQPixmap(design.picture));
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Makes the picture a tab stop, which a QLabel is not by default.
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  SetColours(*this, design, QPalette::WindowText, QPalette::Window);
}

LineView::LineView(const LineDesign& design, QWidget& window) : QWidget(&window), design_(design) {
  // Covers the window, so that the design's points can be used as they are. The size is taken
  // once, at load.
  resize(window.size());
}

void LineView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.translate(0.5, 0.5);  // the ends lie in the middle of their pixels
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(DefaultInkOnDesignedGround(), design_.border_width));
  painter.drawLine(ToQPoint(design_.from), ToQPoint(design_.to));
}

}  // namespace platform::qt

/*
 * Drives the main window as a user would: keys go into fields found by their place, a click
 * calculates, and the captions, visible fields and message text are compared. The cases cover the
 * rules for each solvable pair, warnings, errors and their correction, the input filter, copying,
 * fonts and tab order. Tests that loop over cases reload the window first, because entered
 * quantities hide fields and results replace them.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/window_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using SolverWindow = WindowTest;

// Keys are typed one after another, and \b is Backspace, so "100\b" passes through 1, 10 and 100
// before it ends at 10.
struct Entry {
  Quantity quantity;
  const char* keys;
};
using Entries = std::vector<Entry>;

constexpr const char* kError = "Fehlerhafte Werteingabe ! Berechnung fehlgeschlagen !";

// The order of the entries matters: fields are hidden and warnings are set as the keys arrive.
void Enter(const Entries& entries) {
  for (const auto& [quantity, keys] : entries) {
    Type(quantity, keys);
  }
}

// Names the case in a failure message. The names are indexed by Quantity and must keep its order;
// PrintToString makes keys such as \b visible.
std::string Described(const Entries& entries) {
  constexpr std::array kNames{" a=", " b=", " c=", " Alpha=", " Beta="};
  std::string text;
  for (const auto& [quantity, keys] : entries) {
    text += kNames[quantity];
    text += testing::PrintToString(std::string(keys));
  }
  return text;
}

// Dereferences what it finds, so it may be used only while the input field is shown and not yet
// replaced by a result.
QLineEdit& Field(Quantity quantity) { return *At<QLineEdit>(kField[quantity]); }

std::string Text(Quantity quantity) { return Field(quantity).text().toStdString(); }

double Number(const std::string& german) {
  return QString::fromStdString(german).replace(',', '.').toDouble();
}

// Starts from whichever widget has the focus and presses Tab once for each place, so the starting
// widget itself is not listed unless the order is to close into a ring.
void ExpectTabOrder(const std::vector<Place>& places) {
  for (const Place place : places) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), At(place)) << place.x << ", " << place.y;
  }
}

TEST_F(SolverWindow, ShowsTheDrawingBehindItsControls) {
  const std::tuple<Place, const char*, const char*> pixels[] = {
      {{174, 160}, "#000080", "leg a"},
      {{232, 75}, "#000000", "the arrow to Beta"},
      {{66, 100}, "#c0c0c0", "the grid behind the formula"},
      {{581, 100}, "#ffffff", "the strip right of the drawing"},
      {kField[kB], "#ffffc0", "a field"},
      {{102, 328}, "#ffffff", "the frame, over the grid"},
  };
  // Grabs the window with its children, so the pixels show what is finally on top at each place.
  const QImage shown = ShownWindow(kMainTitle)->grab().toImage();
  for (const auto& [place, colour, what] : pixels) {
    EXPECT_EQ(shown.pixelColor(place.x, place.y).name().toStdString(), colour) << what;
  }
}

TEST_F(SolverWindow, KeepsItsSizeAndHasToolTips) {
  const QWidget* window = ShownWindow(kMainTitle);
  EXPECT_EQ(window->minimumSize(), QSize(583, 358));
  EXPECT_EQ(window->maximumSize(), QSize(583, 358));
  EXPECT_EQ(At(kField[kBeta])->toolTip().toStdString(), "Beta (in Grad ein geben)");
  EXPECT_EQ(At(kExit)->toolTip().toStdString(), "Raus!");
}

TEST_F(SolverWindow, SolvesByEachRuleInEitherOrderOfEntry) {
  // The triangle 5, 12, 13; the angles are from bc.
  constexpr std::array kValues{"5", "12", "13", "22,619864948040426", "67,380135051959574"};
  const std::tuple<Quantity, Quantity, const char*> rules[] = {
      {kA, kB, "c=Sqr(a²+b²) ; Alpha=ArcTan(a/b) ; Beta=ArcTan(b/a)"},
      {kA, kC, "b=Sqr(c²-a²) ; Alpha=ArcSin(a/c) ; Beta=ArcCos(a/c)"},
      {kB, kC, "a=Sqr(c²-b²) ; Alpha=ArcCos(b/c) ; Beta=ArcSin(b/c)"},
      {kA, kAlpha, "b=1/(tan(Alpha))*a ; c=a/(sin(Alpha))"},
      {kA, kBeta, "b=tan(Beta)*a ; c=a/(cos(Beta))"},
      {kB, kAlpha, "a=tan(Alpha)*b ; c=b/cos(Alpha)"},
      {kB, kBeta, "a=1/(tan(Beta))*b ; c=b/(sin(Beta))"},
      {kC, kAlpha, "a =sin(Alpha)*c ;b =cos(Alpha)*c"},
      {kC, kBeta, "a=cos(Beta)*c  ; b=sin(Beta)*c"},
  };
  for (const auto& [one, other, formula] : rules) {
    // Entering the same pair the other way round must choose the same rule and show the same
    // formula.
    for (const auto& [first, second] : {std::pair(one, other), std::pair(other, one)}) {
      const Entries entries{{first, kValues[first]}, {second, kValues[second]}};
      SCOPED_TRACE(Described(entries));
      Reload();
      Enter(entries);
      // Has to be checked before calculating, since the fields are then replaced by results.
      EXPECT_THAT(VisibleFields(), UnorderedElementsAre(one, other));

      ASSERT_EQ(Calculate(), "");
      const auto results = Results();
      ASSERT_EQ(results.size(), kValues.size());
      for (const Quantity quantity : kQuantities) {
        // Results carry fifteen digits, so an angle such as 67,3801350519596 is rounded by up to
        // 5e-14. The tolerance leaves room for that and little more.
        EXPECT_NEAR(Number(results[quantity]), Number(kValues[quantity]), 1e-13);
      }
      EXPECT_EQ(Caption(kFormulaHeading), "verwendete Formel:");
      EXPECT_EQ(Caption(kFormula), formula);
      ExpectWholeCaptions(kMainTitle);

      // A second click must not take the calculated values for further entries: the results have
      // to stay the same and no message may appear.
      EXPECT_EQ(Calculate(), "");
      EXPECT_EQ(Results(), results) << "after a second click";
    }
  }
}

TEST_F(SolverWindow, CopiesEachResultAsShown) {
  // The 3,00 comes back as 3, so what is copied is the result as written and not the text that was
  // typed.
  Enter({{kA, "3,00"}, {kB, "4"}});
  Calculate();
  ASSERT_THAT(Results(), ElementsAre("3", "4", "5", "36,869897645844", "53,130102354156"));
  for (const Quantity quantity : kQuantities) {
    Click(kCopyButton[quantity]);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Results()[quantity]);
  }
}

// A change is enough to count as an entry: a lone comma, or a digit typed and deleted again,
// already hides the other angle.
TEST_F(SolverWindow, OneSideHidesNothingAndOneAngleOnlyTheOther) {
  Type(kC, "55");
  EXPECT_THAT(VisibleFields(), ElementsAre(kA, kB, kC, kAlpha, kBeta));
  Reload();
  Type(kAlpha, ",");
  EXPECT_THAT(VisibleFields(), ElementsAre(kA, kB, kC, kAlpha));
  Reload();
  Type(kBeta, "4\b");
  EXPECT_THAT(VisibleFields(), ElementsAre(kA, kB, kC, kBeta));
}

// The warning is renewed with each change. With b at 30, typing 50 into c passes through 5, which
// would warn, and ends without a warning. A leg equal to the hypotenuse does not warn, nor does
// exactly 90 degrees. After an angle of 100, a harmless change to a side clears the caption.
TEST_F(SolverWindow, WarnsByTheLatestChange) {
  const std::pair<Entries, bool> cases[] = {
      {{{kA, "3"}, {kB, "4"}}, false},
      {{{kA, "3"}, {kC, "5"}}, false},
      {{{kA, "5"}, {kC, "5"}}, false},
      {{{kC, "5"}, {kA, "30"}}, true},
      {{{kB, "30"}, {kC, "5"}}, true},
      {{{kB, "30"}, {kC, "50"}}, false},
      {{{kC, "5"}, {kA, "30,,"}}, true},  // the last number still counts
      {{{kAlpha, "90"}}, false},
      {{{kBeta, "90,5"}}, true},
      {{{kAlpha, "100\b"}}, false},
      {{{kAlpha, "4\b"}}, true},
      {{{kAlpha, "100"}, {kA, "3"}}, false},
  };
  for (const auto& [entries, warns] : cases) {
    Reload();
    Enter(entries);
    EXPECT_EQ(Caption(kWarning), warns ? "Sinnvolle Werte eingeben !" : "") << Described(entries);
  }
}

// Covers too little input, angles of 0, 90 and above, a leg longer than the hypotenuse, and text
// that is empty or no number.
TEST_F(SolverWindow, AnErrorShowsOneMessageAndChangesNothing) {
  const Entries cases[] = {
      {},
      {{kA, "3"}},
      {{kA, "3"}, {kAlpha, "0"}},
      {{kA, "3"}, {kAlpha, "100"}},
      {{kC, "3"}, {kBeta, "90,001"}},
      {{kA, "3"}, {kBeta, "90"}},
      {{kA, "5"}, {kC, "3"}},
      {{kA, "12\b\b"}, {kB, "4"}},
      {{kA, "3"}, {kB, "1,5,2"}},
      {{kA, "3"}, {kBeta, "45\b\b"}},
  };
  for (const Entries& entries : cases) {
    SCOPED_TRACE(Described(entries));
    Reload();
    Enter(entries);
    // Fields and warning are noted before the first click, so the comparison shows that a failed
    // calculation leaves the input open to correction.
    const auto fields = VisibleFields();
    const auto warning = Caption(kWarning);

    EXPECT_EQ(Calculate(), kError);
    EXPECT_EQ(Calculate(), kError) << "after a second click";
    EXPECT_EQ(VisibleFields(), fields);
    EXPECT_EQ(Caption(kWarning), warning);
    EXPECT_THAT(Results(), IsEmpty());
    EXPECT_EQ(Caption(kFormulaHeading) + Caption(kFormula), "");
  }
}

// Corrections are typed after a failed calculation, into the same window. Backspace turns the
// angle 300 into 30, which with a = 3 gives c = 3/sin(30°) = 6.
TEST_F(SolverWindow, SolvesAfterTheInputIsCorrected) {
  const std::tuple<Entries, Entry, std::vector<std::string>> cases[] = {
      {{{kA, "5"}, {kC, "3"}}, {kC, "\b13"}, {"5", "12", "13"}},
      {{{kA, "3"}}, {kB, "4"}, {"3", "4", "5"}},
      {{{kA, "3"}, {kAlpha, "300"}}, {kAlpha, "\b"}, {"3", "5,19615242270663", "6", "30", "60"}},
      {{{kC, "2"}}, {kBeta, "60"}, {"1", "1,73205080756888", "2", "30", "60"}},
  };
  for (const auto& [faulty, correction, expected] : cases) {
    Reload();
    Enter(faulty);
    ASSERT_EQ(Calculate(), kError);
    Enter({correction});
    EXPECT_EQ(Calculate(), "");
    auto results = Results();
    // Cuts off the angles where a row lists only the sides. Missing results would be padded with
    // empty strings and fail the comparison.
    results.resize(expected.size());
    EXPECT_EQ(results, expected);
  }
}

TEST_F(SolverWindow, ShrinksOnlyAResultThatDoesNotFit) {
  // Alpha is ArcTan(1/1000000), about 5,7E-05 degrees. Written with fifteen digits and an exponent
  // it is too wide for its label at the normal size.
  Enter({{kA, "1"}, {kB, "1000000"}});
  Calculate();
  const auto* wide = At<QLabel>(kField[kAlpha]);
  EXPECT_EQ(Caption(kField[kAlpha]), "5,72957795130632E-05");
  EXPECT_EQ(wide->size(), QSize(121, 25));
  ExpectWholeCaptions(kMainTitle);

  // One pixel more must overflow the label, which shows that the font was shrunk no further than
  // needed.
  QFont larger = wide->font();
  larger.setPixelSize(larger.pixelSize() + 1);
  EXPECT_GT(QFontMetrics(larger).horizontalAdvance(wide->text()), wide->contentsRect().width());
  EXPECT_EQ(At(kField[kBeta])->font().pixelSize(), 13) << "15 digits fit as they are";
}

TEST_F(SolverWindow, FiltersWhatIsTypedHoweverItArrives) {
  for (const Quantity quantity : kQuantities) {
    Reload();
    Type(quantity, "-. e/:\r");
    EXPECT_EQ(VisibleFields().size(), 5) << "a dropped key is no change";
    // The x is dropped and the 5 deleted again, which leaves 09, in the field. A leading zero and
    // a trailing comma are both kept while typing.
    Type(quantity, "09,x5\b");
    EXPECT_EQ(Text(quantity), "09,");
  }

  QLineEdit& field = Field(kBeta);
  const auto compose = [&field](const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&field, &event);
  };
  // With all text selected, an accepted character would replace it. Unchanged text therefore
  // proves that the keys were refused, and the 7 below then replaces everything.
  field.selectAll();
  QTest::keyClick(&field, '+', Qt::KeypadModifier);
  QTest::keyClick(&field, '+', Qt::KeypadModifier | Qt::ControlModifier);
  QTest::keyClick(&field, 'x', Qt::AltModifier);
  compose("ê");
  EXPECT_EQ(Text(kBeta), "09,");
  QTest::keyClick(&field, '7', Qt::KeypadModifier);
  // A commit from an input method can hold several characters at once. Only the 8 may get through,
  // which makes 78.
  compose("²8ı");  // the low byte of ı is that of the digit 1
  EXPECT_EQ(Text(kBeta), "78");
}

// Delete and Ctrl+V arrive with control characters as their text, which a filter on text alone
// would drop. Delete at the start turns 13 into 3, and the pasted 0,4E+01 is 4, so c is 5. The
// pasted spaces and exponent show that the key filter does not apply to a paste.
TEST_F(SolverWindow, EditingKeysAndPastingGoPastTheFilter) {
  Type(kA, "13");
  QTest::keyClick(&Field(kA), Qt::Key_Home);
  QTest::sendKeyEvent(QTest::Click, &Field(kA), Qt::Key_Delete, "\x7F", Qt::NoModifier);
  QApplication::clipboard()->setText(" 0,4E+01\n");
  QTest::sendKeyEvent(QTest::Click, &Field(kB), Qt::Key_V, "\x16", Qt::ControlModifier);
  Calculate();
  EXPECT_EQ(Caption(kField[kC]), "5");
}

TEST_F(SolverWindow, TabGoesThroughTheVisibleControls) {
  ASSERT_EQ(QApplication::focusWidget(), At(kField[kA]));
  ExpectTabOrder({kField[kB], kField[kC], kField[kAlpha], kField[kBeta], kBerechnen, kNeueEingabe,
                  kInfo, kExit, kField[kA]});
  Enter({{kA, "3"}, {kB, "4"}});
  Calculate();
  // The fields have given way to results, so the second round starts from a control that is still
  // there. The copy buttons now join the ring.
  At(kBerechnen)->setFocus();
  ExpectTabOrder({kNeueEingabe, kInfo, kExit, kCopyButton[kA], kCopyButton[kB], kCopyButton[kAlpha],
                  kCopyButton[kC], kCopyButton[kBeta], kBerechnen});
}

}  // namespace

// The real executable, used with real keys and clicks under a real window manager.

#include <gtest/gtest.h>

#include <cstdlib>

#include "info_window/author.h"
#include "tests/support/clipboard_manager.h"
#include "tests/support/private_desktop.h"
#include "tests/support/user.h"

namespace {

using user::Outline;
using user::Press;
using user::Window;

// Holds one desktop and one program on it. The program is declared last and so destroyed first,
// while its display still exists.
class Program : public testing::Test {
 protected:
  // Ends the program before its desktop is replaced, since the new one takes over the optional's
  // storage.
  void StartDesktop(int width = 1600, int height = 900) {
    program_.reset();
    desktop_.emplace(width, height);
  }

  // Starts a desktop only if the test has not set one up, so a size or a root property chosen
  // earlier survives. The environment text goes to env as assignments, ahead of the program's
  // path.
  Window Start(const std::string& environment = "") {
    if (!desktop_) {
      StartDesktop();
    }
    program_.emplace("env --chdir=/ " + environment + " '" ORTHOSOL_PROGRAM "'");
    return Window::Await(kMainTitle);
  }

  // The sanitizers report through the exit status too.
  void ExpectCleanEnd() {
    // The wait has to be an ASSERT: without an exit status the comparison below would have nothing
    // to judge.
    ASSERT_TRUE(Eventually([this] { return program_->ExitStatus().has_value(); }));
    EXPECT_EQ(program_->ExitStatus(), 0);
  }

  std::optional<PrivateDesktop> desktop_;
  std::optional<Process> program_;
};

Window OpenInfo(const Window& main) {
  main.Click(kInfo);
  return Window::Await(kInfoTitle);
}

// Polls, because the program takes the clipboard some time after the click that asks for it.
void ExpectPasted(const std::string& text) {
  EXPECT_TRUE(Eventually([&] { return user::Paste() == text; }))
      << "pasted " << user::Paste() << " for " << text;
}

// Allows for odd remainders. A window 589 wide on a screen of 1600 leaves 1011: with 505 on the
// left and 506 on the right the margins differ by 1. A shift of one pixel changes that difference
// by 2.
bool IsCentred(Outline window, Outline screen) {
  return std::abs((window.left - screen.left) - (screen.Right() - window.Right())) <= 2 &&
         std::abs((window.top - screen.top) - (screen.height - window.height) / 2) <= 1;
}

void ExpectCentred(const Window& window, Outline screen) {
  EXPECT_PRED2(IsCentred, window.Measure(), screen);
}

// Closes the info window again, so that it can be called repeatedly with the main window at
// different places.
void ExpectInfoOpensAt(const Window& main, int left, int top) {
  const Window info = OpenInfo(main);
  const Outline outline = info.Measure();
  EXPECT_EQ(std::pair(outline.left, outline.top), std::pair(left, top))
      << "beside " << main.Measure();
  info.Close();
}

TEST_F(Program, ServesAWholeSession) {
  Window main = Start();
  // The legs 3 and 4 give Alpha = ArcTan(3/4), the 36,86… expected below. The text must still be
  // on the clipboard after the restart.
  Press("3 Tab 4");
  main.Click(kBerechnen);
  main.Click(kCopyButton[kAlpha]);
  ExpectPasted("36,869897645844");

  main = main.Restart();
  ExpectPasted("36,869897645844");

  // Two Tabs lead from a past b to c. A leg of 5 above a hypotenuse of 3 brings up the message
  // box; turning the 3 into 13 then gives b = Sqr(169-25) = 12.
  Press("5 Tab Tab 3");
  main.Click(kBerechnen);
  Window::Await(kMessageTitle);
  Press("Return");
  Window::Await(kMainTitle);
  main.Click(kField[kC]);
  Press("BackSpace 1 3");
  main.Click(kBerechnen);
  main.Click(kCopyButton[kB]);
  ExpectPasted("12");

  OpenInfo(main).Click(kHomePageLink);
  EXPECT_TRUE(Eventually([this] { return desktop_->OpenedAddresses().ends_with('\n'); }));
  EXPECT_EQ(desktop_->OpenedAddresses(), std::string(author::kHomePage) + "index.html\n");

  // Has to own its selection before the program exits, as the hand-over takes place while the
  // program ends.
  ClipboardManager clipboard_manager;
  main.Click(kExit);
  EXPECT_EQ(clipboard_manager.TakeOver(), "12");
  ExpectCleanEnd();
}

// LC_ALL outranks LC_NUMERIC, which outranks LANG, and an empty variable counts as unset. Each row
// lets a different one of them decide.
TEST_F(Program, WritesNumbersByTheNumericLocale) {
  const std::pair<const char*, const char*> cases[] = {
      {"LC_NUMERIC= LANG=de_DE.UTF-8", "1,5"},
      {"LC_NUMERIC=en_US.UTF-8 LANG=de_DE.UTF-8", "1.5"},
      {"LC_ALL=fr_FR.UTF-8 LC_NUMERIC=en_US.UTF-8", "1,5"},
  };
  for (const auto& [environment, text] : cases) {
    SCOPED_TRACE(environment);
    const Window main = Start(environment);
    // Point and minus are dropped, which leaves 1,5 in a. With a and b entered the other fields
    // are hidden, so the second Tab reaches the calculate button and space presses it.
    Press("1 period comma minus 5 Tab 2 Tab space");
    main.Click(kCopyButton[kA]);
    ExpectPasted(text);
    main.Click(kExit);
    ExpectCleanEnd();
  }
}

TEST_F(Program, SaysSoInOneLineWhenThereIsNoDisplay) {
  EXPECT_EQ(Shell("env -i '" ORTHOSOL_PROGRAM "' 2>&1; echo $?"),
            "orthosol: no display found; start the program from a graphical desktop\n1");
}

// Covers closing after a restart, closing the info window before a restart, and closing the main
// window first.
TEST_F(Program, EndsWhenTheLastWindowIsClosed) {
  Start().Restart().Close();
  ExpectCleanEnd();

  Window main = Start();
  OpenInfo(main).Close();
  main.Restart().Close();
  ExpectCleanEnd();

  main = Start();
  const Window info = OpenInfo(main);
  // The info window is now the last one. It must keep the program running, and its link must still
  // work.
  main.Close();
  info.Click(kHomePageLink);
  EXPECT_TRUE(Eventually([this] { return !desktop_->OpenedAddresses().empty(); }));
  info.Close();
  ExpectCleanEnd();
}

TEST_F(Program, RestartCentresTheMainWindowAndLeavesTheInfoWindowAlone) {
  constexpr Outline kScreen{0, 0, 1600, 900};
  Window main = Start();
  ExpectCentred(main, kScreen);
  main.MoveTo(10, 20);
  const Window info = OpenInfo(main);
  const Outline info_outline = info.Measure();

  main = main.Restart();
  ExpectCentred(main, kScreen);
  EXPECT_TRUE(info.IsShown());
  // Asking again while the window is open must leave it where it was, even though the main window
  // has moved to the centre.
  EXPECT_EQ(OpenInfo(main).Measure(), info_outline);

  info.Minimize();
  OpenInfo(main);
  EXPECT_TRUE(Eventually([&] { return info.Measure() == info_outline; })) << "restored in place";
}

TEST_F(Program, InfoWindowLiesFlushOnTheSideWhereItFits) {
  const Window main = Start();
  const Window info = OpenInfo(main);
  const int main_width = main.Measure().width;
  const int info_width = info.Measure().width;
  info.Close();

  // At this position the two windows together end exactly at 1600, so the info window still fits
  // on the right. One pixel further and it has to go to the left side.
  const int exact_fit = 1600 - info_width - main_width;
  const std::tuple<int, int, int> cases[] = {
      // left and top of the main window, left of the info window
      {0, 100, main_width},
      {exact_fit, 200, 1600 - info_width},
      {exact_fit + 1, 300, exact_fit + 1 - info_width},
      {50, -15, 50 + main_width},
  };
  for (const auto& [left, top, info_left] : cases) {
    main.MoveTo(left, top);
    ExpectInfoOpensAt(main, info_left, top);
  }
}

TEST_F(Program, PlacesItsWindowsThoughTheFrameIsNotToldAhead) {
  constexpr Outline kScreen{0, 0, 1600, 900};
  StartDesktop();
  Shell("xprop -root -remove _NET_SUPPORTED");  // now Openbox seems not to take the question

  Window main = Start();
  // The first placement is awaited, as the window may be measured before it has reached the
  // centre. After the restart the first measurement must be right.
  EXPECT_TRUE(Eventually([&] { return IsCentred(main.Measure(), kScreen); })) << main.Measure();
  main = main.Restart();
  ExpectCentred(main, kScreen);

  // At 900 the main window leaves too little room on its right, so the info window's right edge
  // has to touch 900.
  main.MoveTo(900, 100);
  const Outline info = OpenInfo(main).Measure();
  EXPECT_EQ(std::pair(info.Right(), info.top), std::pair(900, 100));
}

// Fits on neither side, so the left is 0 on all three screens. 1024 by 768 still counts as large
// and keeps the main window's top; one pixel less in either direction sends the info window to the
// top as well.
TEST_F(Program, InfoWindowKeepsToTheLeftEdgeAndOnSmallScreensToTheCorner) {
  const std::tuple<int, int, bool> screens[] = {
      {1024, 768, true}, {1023, 768, false}, {1024, 767, false}};
  for (const auto& [width, height, is_large] : screens) {
    StartDesktop(width, height);
    const Window main = Start();
    ExpectInfoOpensAt(main, 0, is_large ? main.Measure().top : 0);
  }
}

TEST_F(Program, TheScreenIsTheMonitorWithTheMainWindow) {
  constexpr Outline kLarge{0, 0, 1600, 900};
  constexpr Outline kSmall{1600, 100, 1000, 700};
  StartDesktop(2600, 900);
  // Divides one wide screen into two monitors. The small one starts 100 pixels down, so placement
  // that used the whole screen or assumed an origin of 0 would show.
  Shell("xrandr --setmonitor '*large' 1600/400x900/225+0+0 screen");
  Shell("xrandr --setmonitor small 1000/250x700/175+1600+100 none");

  Window main = Start();
  ExpectCentred(main, kLarge);
  main.MoveTo(1700, 200);
  // The small monitor is below 1024 by 768, so the corner rule applies, measured from that
  // monitor's own corner.
  ExpectInfoOpensAt(main, kSmall.left, kSmall.top);
  main = main.Restart();
  ExpectCentred(main, kSmall);
  main.MoveTo(100, 100);
  ExpectCentred(main.Restart(), kLarge);
}

}  // namespace

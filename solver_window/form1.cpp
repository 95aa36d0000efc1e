/*
 * Leads the user from input to results. A change in a field runs Text_Change, which stores the
 * number in triangle_ and hides the fields no longer needed; Command6_Click then checks the
 * entries, lets Solve work on a copy and takes over its triangle for ShowResults. The entries in
 * quantities_ refer straight into triangle_, so handlers and solver share one state.
 */
#include "solver_window/form1.h"

#include <algorithm>

#include "info_window/form2.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/number_text.h"
#include "restart_window/form3.h"

Form1& Form1::Instance() {
  static Form1 instance;
  return instance;
}

Form1::Form1() : Form(form1_design::Window) {
  for (const Quantity& quantity : quantities_) {
    quantity.field.on_key_press = Text_KeyPress;
    // The handlers may hold references into quantities_, since it is a member array whose elements
    // stay put as long as the form.
    quantity.field.on_change = [this, &quantity] { Text_Change(quantity); };
    quantity.copy_button.on_click = [&quantity] { cmd_Click(quantity); };
  }
  Command6.on_click = [this] { Command6_Click(); };
  Command1.on_click = Command1_Click;
  Command3.on_click = Command3_Click;
  Command2.on_click = Command2_Click;
}

// Overwrites triangle_ in place, so the references in quantities_ stay valid.
void Form1::Form_Load() { triangle_ = Triangle::Blank(); }

void Form1::Text_KeyPress(char16_t& key) {
  // Neither a minus sign nor an exponent can be typed. Pasted text does not come through here, so
  // Text_Change must cope with other characters.
  const bool allowed = (key >= u'0' && key <= u'9') || key == u',' || key == u'\b';
  if (!allowed) {
    key = 0;
  }
}

void Form1::Text_Change(const Quantity& changed) {
  const bool is_angle = changed.kind == Kind::kAngle;
  const std::optional<double> number = platform::TextToNumber(changed.field.Text());

  // Set even if the text is no number, and before the calls below, which read the flags. With c =
  // 5 entered, a 7 typed for a brings up Label8.
  changed.entered = 1;
  if (number) {
    changed.value = is_angle ? triangle_.Radians(*number) : *number;
  }
  Label8.SetVisible(is_angle ? !number || *number > 90 : triangle_.HasLegAboveHypotenuse());
  HideFieldsRuledOutBy(changed);
}

void Form1::Command6_Click() {
  // The angle check has shown its own message by now, so a second one must not follow.
  if (FehlerEingabeWinkel()) {
    return;
  }
  const auto solution = EnteredTextsAreNumbers() ? Solve(triangle_) : std::nullopt;
  if (!solution) {
    Fehlerbehandlung();
    return;
  }
  triangle_ = solution->triangle;
  ShowResults(solution->formula);
}

void Form1::cmd_Click(const Quantity& quantity) {
  platform::ClearClipboard();
  platform::SetClipboardText(quantity.result.Caption());
}

void Form1::Command1_Click() { Form3::Instance().Show(); }

void Form1::Command3_Click() { Form2::Instance().Show(); }

void Form1::Command2_Click() { platform::End(); }

bool Form1::FehlerEingabeWinkel() const {
  const bool faulty = triangle_.HasAngleAbove90();
  if (faulty) {
    Fehlerbehandlung();
  }
  return faulty;
}

// The entered-flags stay set: the fields still show their values, and the user corrects just one.
void Form1::Fehlerbehandlung() {
  platform::MsgBox("Fehlerhafte Werteingabe ! Berechnung fehlgeschlagen !");
}

// Two quantities fix the triangle, and one angle fixes the other.
void Form1::HideFieldsRuledOutBy(const Quantity& changed) {
  for (const Quantity& other : quantities_) {
    const bool both_angles = changed.kind == Kind::kAngle && other.kind == Kind::kAngle;
    // After Alpha alone, Beta goes; after a and b, c and both angles go. Entered fields stay open
    // to correction.
    if (other.entered != 1 && (triangle_.EnteredCount() == 2 || both_angles)) {
      other.field.SetVisible(false);
    }
  }
}

// A field that was emptied or mistyped leaves its last number behind, which must not be used.
bool Form1::EnteredTextsAreNumbers() const {
  return std::ranges::all_of(quantities_, [](const Quantity& quantity) {
    return quantity.entered != 1 || platform::TextToNumber(quantity.field.Text());
  });
}

void Form1::ShowResults(std::string_view formula) {
  Label6.SetCaption(formula);
  for (const Quantity& quantity : quantities_) {
    const bool is_angle = quantity.kind == Kind::kAngle;
    quantity.field.SetVisible(false);
    quantity.result.SetCaption(
        platform::NumberToText(is_angle ? triangle_.Degrees(quantity.value) : quantity.value));
  }
  for (const Quantity& quantity : quantities_) {
    quantity.result.SetVisible(true);
    quantity.copy_button.SetVisible(true);
  }
  Label7.SetVisible(true);
}

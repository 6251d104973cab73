#pragma once

#include "harness/StateDump.h"

// State dump provider of the widgets, so that a script can find what to click:
//   focus: the name of the control the keyboard's focus is on (lower-case), empty when none shows;
//   menu.count, menu.<i>.{name,x,y,w,h,disabled,mouseOver}: the current screen's menu buttons;
//   dialogs.count, dialog.<j>.{kind,caption,active,transitioning}: the open dialogs, oldest first, with
//   dialog.<j>.button.count and dialog.<j>.button.<k>.{...} for the buttons of each dialog's menu.
// x and y are the first whole pixel inside the button's clickable rectangle.
void AddUiState(StateDump::Entries& entries);

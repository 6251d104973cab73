#pragma once

class TDialog;

// Layout helpers for the game's dialogs on paper backgrounds (whose size is the picture's).

// A caption wider than `width` pixels is wrapped to that width; the wrapped text is centred vertically.
void WrapDialogCaption(TDialog& dialog, int width);
// The caption centred horizontally on the dialog and vertically between the two heights (before its
// offsets).
void CentreCaptionBetween(TDialog& dialog, float top, float bottom);
// The dialog's menu centred horizontally, its bottom `gap` pixels above the dialog's bottom edge.
void PlaceDialogMenu(TDialog& dialog, int gap);

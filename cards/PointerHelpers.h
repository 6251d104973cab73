#pragma once

class TSprite;

// The pointer as the card table reads it.

// 1 when the pointer lies on the sprite's picture: from x - w/2 (inclusive) to x + w/2 (exclusive), and
// likewise in y, with the picture's own size.
int PointerOn(const TSprite& sprite);
// 1 when the left button was clicked in this tick. Reading takes the click: later readers in the same
// tick see none.
int TakeLeftClick();

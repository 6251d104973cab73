#pragma once

#include <memory>
#include <string>
#include <vector>

class TGameImage;
class TShadow;

// Offset and alpha of text shadows; TextAlpha is the alpha of shadowed text.
extern float TextShadowX, TextShadowY, TextShadowAlpha, TextAlpha;

// Text is drawn with the display's own font until the game's fonts are loaded.
void Flip();
void ResetDrawState();
void ClearScreen(int r, int g, int b);
void ClearScreenAndFlip(int r, int g, int b);
void DrawTextShadowed(float x, float y, const std::string& text, int centred);
void DrawLinesShadowed(float x, float y, const std::vector<std::string>& lines, int centred,
                       float lineHeight);
void DrawTextAligned(const std::string& text, float x, float y, int shadowed, int align, int round);
void DrawTextCentredX(const std::string& text, float y, int shadowed, int round);
void DrawTextCentred(const std::string& text, int shadowed, int round);
void SetTextShadow(float x, float y, float alpha);
void DrawImageShadowed(const std::shared_ptr<TGameImage>& image, float x, float y,
                       const std::shared_ptr<TShadow>& shadow, int frame = 0);
void DrawImageCentredShadowed(const std::shared_ptr<TGameImage>& image,
                              const std::shared_ptr<TShadow>& shadow);
void DrawRectShadowed(float x, float y, float w, float h, const std::shared_ptr<TShadow>& shadow);
void DrawImagePart(const std::shared_ptr<TGameImage>& image, float x, float y, int srcX, int srcY, int srcW,
                   int srcH, int frame);
// With the image's top-left corner at (x, y), draws only the part inside the clip rectangle, at its own
// place shifted by (offsetX, offsetY). An animation strip draws the given frame.
void DrawImageClipped(const std::shared_ptr<TGameImage>& image, float x, float y, float clipX, float clipY,
                      float clipW, float clipH, float offsetX, float offsetY, int frame = 0);
void DrawImageViewport(const std::shared_ptr<TGameImage>& image, float x, float y, int w, int h, int frame);
void DrawOutline(float x, float y, float w, float h);
void DrawShade(float alpha, float x, float y, float w, float h);
void DrawBlackScreen(float alpha);
void DrawImageLight(const std::shared_ptr<TGameImage>& image, float x, float y, float brightness, int r,
                    int g, int b, int frame);
void PrecacheFrames(const std::shared_ptr<TGameImage>& image);

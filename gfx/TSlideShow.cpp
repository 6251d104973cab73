/*
 * Runs a list of slides one after another. CurrentSlide indexes the list, and Manage steps the
 * current slide and moves on when it finishes, linking the next slide's LastSlide to it for
 * cross-fades. Draw paints the current slide and then optional letterbox bars.
 */
#include "gfx/TSlideShow.h"

#include "app/Globals.h"
#include "gfx/TGameImage.h"
#include "platform/Platform.h"

std::shared_ptr<TSlideShow> TSlideShow::Create() {
    return std::make_shared<TSlideShow>();
}

std::shared_ptr<TSlide> TSlideShow::AddSlide(const std::string& file, int flags, int centred,
                                             std::shared_ptr<TTransitionEffect> in,
                                             std::shared_ptr<TTransitionEffect> hold,
                                             std::shared_ptr<TTransitionEffect> out,
                                             const std::string& name) {
    auto s = TSlide::Create(file, flags, centred, std::move(in), std::move(hold), std::move(out), name);
    AddLast(s);
    return s;
}

void TSlideShow::Kill() {
    ForEach([](const std::shared_ptr<TSlide>& s) { s->Kill(); });
    Clear();
}

std::shared_ptr<TSlide> TSlideShow::GetCurrentSlide() {
    // A negative index yields no slide.
    if (CurrentSlide < 0) return nullptr;
    return ValueAtIndex(static_cast<std::size_t>(CurrentSlide));
}

void TSlideShow::PreCache() {
    ForEach([](const std::shared_ptr<TSlide>& s) {
        if (s->Image) s->Image->Precache();
    });
}

int TSlideShow::Manage() {
    // Once finished, Manage and Draw do nothing.
    if (Finished) return 0;
    auto slide = GetCurrentSlide();
    if (!slide) {
        // An empty show has nothing to show.
        Finished = 1;
        return 1;
    }
    if (!slide->Manage()) return 0;
    // Manage returns 0 while the slide runs, 2 when the next slide starts and 1 once the last one
    // ends.
    CurrentSlide++;
    if (CurrentSlide >= static_cast<int>(Count())) {
        Finished = 1;
        // The index is left on the last slide rather than past the end.
        CurrentSlide = static_cast<int>(Count()) - 1;
        return 1;
    }
    auto next = GetCurrentSlide();
    if (next) next->LastSlide = slide;
    return 2;
}

int TSlideShow::Draw() {
    if (Finished) return 0;
    auto slide = GetCurrentSlide();
    if (slide) slide->Draw();
    auto& d = platform::Services().display();
    d.SetBlend(platform::Blend::Solid);
    if (LetterBoxHeight > 0) {
        // The bars fill what the letterbox height leaves; a 600-high screen with a height of 400
        // gives two bars of 100.
        int h = (ScreenHeight - LetterBoxHeight) / 2;
        d.SetColor(0, 0, 0);
        d.DrawRect(0, 0, static_cast<float>(ScreenWidth), static_cast<float>(h));
        d.DrawRect(0, static_cast<float>(ScreenHeight - h), static_cast<float>(ScreenWidth),
                   static_cast<float>(h));
        d.SetColor(255, 255, 255);
    }
    return 1;
}

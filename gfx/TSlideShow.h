#pragma once

#include "app/TList.h"
#include "gfx/TSlide.h"

#include <memory>
#include <string>

// A sequence of full-screen slides with optional letter-box bars.
class TSlideShow : public TList<TSlide> {
public:
    int CurrentSlide = 0;
    int LetterBoxHeight = 0;
    int Finished = 0;

    static std::shared_ptr<TSlideShow> Create();
    virtual std::shared_ptr<TSlide> AddSlide(const std::string& file, int flags, int centred,
                                             std::shared_ptr<TTransitionEffect> in,
                                             std::shared_ptr<TTransitionEffect> hold,
                                             std::shared_ptr<TTransitionEffect> out, const std::string& name);
    virtual void Kill();
    virtual std::shared_ptr<TSlide> GetCurrentSlide();
    virtual void PreCache();
    // 0 while a slide runs (or when finished), 2 when a new slide began, 1 when the last one ended.
    virtual int Manage();
    // 0 when finished, else 1.
    virtual int Draw();
};

#pragma once

#include "app/TList.h"
#include "cards/TBullet.h"

#include <memory>
#include <string>

// The bullets on show this round, left to right. A bullet may remove itself while the list is walked.
class TBulletList : public TList<TBullet>, public std::enable_shared_from_this<TBulletList> {
public:
    std::shared_ptr<TBullet> AddNew(const std::shared_ptr<TGameImage>& image, float x, float y, int value);
    void Draw();
    void Manage();
    void Kill();
};

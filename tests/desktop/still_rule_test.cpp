#include <gtest/gtest.h>

#include "platform/gl/still_layer.h"

namespace tf::gl {
namespace {

using Use = StillRule::Use;

StillView ViewAt(float x, std::vector<uint64_t> batches = {1, 2}) {
    StillView v;
    v.viewProj.at(0, 3) = x;
    v.w = 640;
    v.h = 360;
    v.detail = &content::DetailAt(2);
    v.batches = std::move(batches);
    return v;
}

struct Step {
    StillView view;
    bool servable;
    Use want;
};

TEST(StillRule, APictureIsKeptOnlyOnceTheViewHasRestedAndServesWhileNothingItHangsOnChanges) {
    const StillView a = ViewAt(0), b = ViewAt(1);
    StillView smaller = a, otherDetail = a;
    smaller.w = 320;
    otherDetail.detail = &content::DetailAt(0);
    const Step steps[] = {
        {a, true, Use::Draw},   {a, true, Use::Keep},  {a, true, Use::Reuse}, {a, true, Use::Reuse},
        // A pan: every frame a new view, none kept.
        {b, true, Use::Draw},   {ViewAt(2), true, Use::Draw}, {ViewAt(3), true, Use::Draw},
        {ViewAt(3), true, Use::Keep}, {ViewAt(3), true, Use::Reuse},
        // Back to a view kept before another: it was let go.
        {a, true, Use::Draw},   {a, true, Use::Keep},
        // A still batch made again.
        {ViewAt(0, {1, 3}), true, Use::Draw}, {ViewAt(0, {1, 3}), true, Use::Keep},
        {ViewAt(0, {1}), true, Use::Draw}, {ViewAt(0, {1}), true, Use::Keep},
        {smaller, true, Use::Draw}, {otherDetail, true, Use::Draw}, {otherDetail, true, Use::Keep},
        // Something solid moving in view: drawn as without the cache, yet the kept picture stays.
        {otherDetail, false, Use::Draw}, {otherDetail, true, Use::Reuse},
        {b, false, Use::Draw},  {b, true, Use::Keep},
    };
    StillRule rule;
    int i = 0;
    for (const Step& s : steps) EXPECT_EQ(rule.Next(s.view, s.servable), s.want) << "step " << i++;
}

TEST(StillRule, AForgottenPictureIsKeptAgainBeforeItServes) {
    StillRule rule;
    const StillView a = ViewAt(0);
    EXPECT_EQ(rule.Next(a, true), Use::Draw);
    EXPECT_EQ(rule.Next(a, true), Use::Keep);
    rule.Forget();
    EXPECT_EQ(rule.Next(a, true), Use::Keep);
    EXPECT_EQ(rule.Next(a, true), Use::Reuse);
}

}  // namespace
}  // namespace tf::gl

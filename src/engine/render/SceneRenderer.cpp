/*
 * Collects the draw calls of enabled drawables into one sorted pass per camera plus one for the
 * overlay, then draws the passes in order of camera depth. Calls marked still can be drawn once
 * into a kept picture, which later frames show in place of the clear and those calls. `DrawAhead`
 * may show that picture before `Draw` runs, and the flags about it carry over from one frame to
 * the next. Within a frame, `isDepthStale` passes from pass to pass so that depth is cleared only
 * when needed.
 */
#include "engine/render/SceneRenderer.h"

#include "base/Global.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawContext.h"

#include <GLES3/gl3.h>

#include <ranges>

namespace brisklane::engine {

void Drawable::OnEnable() {
    Global<SceneRenderer>().drawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(Global<SceneRenderer>().drawables, this);
}

void RenderPass::Add(const DrawCall& call) {
    if (!call.geometry || !call.material || !call.material->GetShader())
        throw ArgumentError("A draw call needs a geometry and a material.");
    // The camera's position is left out: it would shift each distance in the pass by the same
    // amount and not change the order.
    const float distance = glm::dot(call.center, viewDirection);
    // A NaN distance must not get in, because it has no consistent place in a sort.
    if (call.indexCount == 0 || std::isnan(distance) || (call.scissor && call.scissor->IsEmpty()))
        return;
    // Calls with edges are moved back to `EdgeQueue` if their material's queue is lower, but never
    // forward.
    const int queue = call.edges ? std::max(call.material->Queue(), EdgeQueue) : call.material->Queue();
    // A posed mesh moves by itself.
    const bool isStill = isAddingStill && call.bones.empty();
    // Entries sort by this key from left to right. Solid ones ignore layer and order and go near
    // to far within a queue. Blended ones go by layer, order and queue, then far to near through
    // the negated distance: 5 and 2 become -5 and -2, so the farther is drawn first. The entry's
    // number settles ties in the order of submission.
    if (queue < FirstTransparentQueue)
        entries.push_back({call, {false, 0, 0, queue, distance, entries.size()}, isStill});
    else
        entries.push_back(
            {call, {true, call.sortingLayer, call.sortingOrder, queue, -distance, entries.size()}, isStill});
}

void SceneRenderer::DrawAhead() {
    // The picture is shown ahead at most once a frame; the end of `Draw` resets the flag.
    if (!beganWithStill || isStillShownAhead)
        return;
    const DrawContext context(0, Screen::Width(), Screen::Height());
    stillPicture.Show();
    glFlush();
    isStillShownAhead = true;
}

void SceneRenderer::Draw() {
    camerasByDepth.clear();
    // The upper bound puts a camera after those of equal depth, so depths 1, 0, 1 give the second
    // camera, then the first, then the third.
    for (const Camera* camera : cameras)
        camerasByDepth.insert(std::ranges::upper_bound(camerasByDepth, camera->depth, {}, &Camera::depth), camera);

    // All is collected, and what that changed in textures sent, before anything is drawn. Collecting lays out text,
    // and a new glyph changes a texture that the device would otherwise have to finish drawing with first.
    passes.resize(camerasByDepth.size() + 1);
    for (size_t index = 0; index < camerasByDepth.size(); ++index)
        Collect(passes[index], camerasByDepth[index]);
    Collect(passes.back(), nullptr);
    Texture::SendWritten();

    DrawContext context(0, Screen::Width(), Screen::Height());
    isDepthStale = true;
    callsDrawn = 0;
    // Without a first camera that clears the colour, the last frame would show through. Depth is
    // left alone here, and stays marked stale for the first pass that uses it.
    if (camerasByDepth.empty() || camerasByDepth.front()->clear != CameraClear::Color)
        context.Clear(Color::Black(), false);
    for (size_t index = 0; index < camerasByDepth.size(); ++index) {
        const Camera& camera = *camerasByDepth[index];
        context.SetView(camera);
        DrawPass(context, passes[index], camera.clear, camera.backgroundColor, index == 0);
    }
    context.SetPixelView();
    DrawPass(context, passes.back(), CameraClear::Depth, {}, camerasByDepth.empty());
    isStillShownAhead = false;
}

void SceneRenderer::Prepare(const SceneObject& root) {
    DrawContext context(0, Screen::Width(), Screen::Height());
    // One pass serves for each camera in turn, since `Collect` empties it first.
    RenderPass pass;
    for (const Camera* camera : cameras) {
        Collect(pass, camera, &root.GetTransform());
        context.SetView(*camera);
        for (const RenderPass::Entry& entry : pass.entries)
            Guarded([&] { context.Prepare(entry.call); });
    }
    Collect(pass, nullptr, &root.GetTransform());
    context.SetPixelView();
    for (const RenderPass::Entry& entry : pass.entries)
        Guarded([&] { context.Prepare(entry.call); });
}

void SceneRenderer::Collect(RenderPass& pass, const Camera* camera, const Transform* root) const {
    pass.camera = camera;
    pass.viewDirection = camera ? camera->GetTransform().Forward() : Vector3();
    pass.entries.clear();
    // Overlay drawables go only to the pass without a camera, others only to cameras whose mask
    // has their layer. The loop runs over the live list, so a `Submit` must not enable or disable
    // a drawable.
    for (Drawable* drawable : drawables)
        if ((drawable->IsOverlay() ? !camera : camera && camera->cullingMask.Contains(drawable->Owner().Layer())) &&
            (!root || drawable->GetTransform().IsChildOf(*root)))
            Guarded([&] {
                // `Add` copies this flag into the entries, so it must be set before `Submit`.
                pass.isAddingStill = drawable->IsStill();
                drawable->Submit(pass);
            });
    std::ranges::sort(pass.entries, {}, &RenderPass::Entry::order);
}

bool SceneRenderer::KeepsStill(DrawContext& context, const RenderPass& pass, Color background) {
    if (!pass.camera || std::ranges::none_of(pass.entries, &RenderPass::Entry::isStill))
        return false;
    stillCalls.clear();
    for (const RenderPass::Entry& entry : pass.entries)
        if (entry.isStill)
            stillCalls.emplace_back(entry.call);
    const Camera& camera = *pass.camera;
    // Whatever shapes the picture apart from the calls themselves has to be in this view, or a
    // change to it would go unnoticed by `Compare`.
    const StillPicture::View view{.camera = &camera,
                                  .toWorld = camera.GetTransform().LocalToWorld(),
                                  .projection = camera.ProjectionMatrix(),
                                  .lightDirection = camera.lightDirection,
                                  .lightColor = camera.lightColor,
                                  .ambientColor = camera.ambientColor,
                                  .size = Vector2Int(Screen::Width(), Screen::Height()),
                                  .background = background};
    const StillPicture::State state = stillPicture.Compare(view, stillCalls);
    // Only a stale picture is drawn anew. Any state other than that and `Drawn` returns false, and
    // the still calls are then drawn with the rest.
    if (state != StillPicture::State::Stale)
        return state == StillPicture::State::Drawn;
    // What was shown ahead is the old picture, so `DrawPass` has to show the new one over it.
    isStillShownAhead = false;
    const bool isDrawn = Guarded([&] { DrawStill(pass, view.size); });
    // `DrawStill` opened a context on another target, so this one must be selected again even if
    // the drawing failed.
    context.Select();
    return isDrawn;
}

void SceneRenderer::DrawStill(const RenderPass& pass, Vector2Int size) {
    DrawContext picture(stillPicture.BeginDrawing(), size.x, size.y);
    picture.SetView(*pass.camera);
    const auto draw = [&](const RenderPass::Entry& entry) {
        Guarded([&] { picture.Draw(entry.call); });
        ++callsDrawn;
    };
    std::ranges::for_each(pass.entries | std::views::filter(&RenderPass::Entry::isStill), draw);
    picture.WriteEdgeDepth();
    // The edged calls are drawn a second time with colour writes off, so this round can change
    // depth but not the image. They count twice: three still calls, one with edges, add 4 to
    // `callsDrawn`.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    std::ranges::for_each(pass.entries | std::views::filter([](const RenderPass::Entry& entry) {
                              return entry.isStill && entry.call.edges;
                          }),
                          draw);
    // The mask is device-wide state; left off, later drawing would write no colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void SceneRenderer::DrawPass(DrawContext& context, const RenderPass& pass, CameraClear clear, Color background,
                             bool isFirst) {
    // The picture stands in for a colour clear, so passes that clear less never use it.
    const bool keepsStill = clear == CameraClear::Color && KeepsStill(context, pass, background);
    if (isFirst)
        beganWithStill = keepsStill;
    // A clear costs a good part of a software frame, and a pass of flat UI can do without the depth's.
    const bool usesDepth = std::ranges::any_of(pass.entries, [](const RenderPass::Entry& entry) {
        const RenderState& state = entry.call.material->GetShader()->State();
        return state.depthTest || state.depthWrite;
    });
    // Staleness outlasts a pass that does not need depth. Flat UI in the overlay marks depth stale
    // here, skips clearing it below, and leaves the mark for whoever uses depth next.
    isDepthStale |= clear != CameraClear::Nothing;
    if (keepsStill) {
        ++callsDrawn;
        if (!(isFirst && isStillShownAhead)) {
            stillPicture.Show();
            // A software rasteriser fills in the picture on its own threads, while this one prepares the rest.
            glFlush();
        }
    } else {
        context.Clear(clear == CameraClear::Color ? std::optional(background) : std::nullopt,
                      usesDepth && isDepthStale);
    }
    isDepthStale &= !usesDepth && !keepsStill;

    const auto draw = [&](const RenderPass::Entry& entry) {
        if (keepsStill && entry.isStill)
            return;
        Guarded([&] { context.Draw(entry.call); });
        ++callsDrawn;
    };
    // The blended flag leads the sort key, so all solid entries come before this point.
    const auto firstTransparent =
        std::ranges::find_if(pass.entries, [](const RenderPass::Entry& entry) { return std::get<bool>(entry.order); });
    std::for_each(pass.entries.begin(), firstTransparent, draw);
    // The same for what is solid.
    if (firstTransparent != pass.entries.begin())
        glFlush();
    // And for what is blended under the soft lines: the lines cost this thread far more than they cost the rasteriser.
    const auto firstEdges = std::find_if(firstTransparent, pass.entries.end(),
                                         [](const RenderPass::Entry& entry) { return entry.call.edges != nullptr; });
    std::for_each(firstTransparent, firstEdges, draw);
    if (firstEdges != firstTransparent && firstEdges != pass.entries.end())
        glFlush();
    // This takes in everything after the first edged call, with edges or without, to keep the
    // sorted order.
    std::for_each(firstEdges, pass.entries.end(), draw);
}

} // namespace brisklane::engine

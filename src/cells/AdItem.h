#pragma once

#include <vector>

#include "app/core/MessageManager.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace keld {

class Image;

/// On the icon of a rewarded-ad button: the plain ad sign, or a ticket when the next ad will be skipped with one.
/// A card that spares the player all ads shows the plain sign. It follows the props held.
class AdItem : public Component, public IMessageHandler {
public:
    static constexpr int kPlainSign = 0, kTicketSign = 1;

    void Describe(Fields& fields) override;

    void Init();
    void MessageCallbackHandler(const std::string& route, const Value& msg) override;

    /// The plain sign and the ticket; the game's own unless the template names others.
    std::vector<Picture> mAdSprites;
    /// The icon's turn for each sign, in degrees.
    std::vector<float> mRotationAngleList = {0, 0};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Image> mAdImg;
};

}  // namespace keld

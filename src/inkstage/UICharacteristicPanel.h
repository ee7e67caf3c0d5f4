#pragma once
// The strip of book parameters: one item per parameter with its icon and current value, and a popup
// that shows a parameter's icon with the signed change for a moment. The chapter runner adds the
// parameters and reports their values; the dialogue's hide and show fade the strip with it.
//
// The scene serves every book, so its icon collection starts empty: an icon it lacks is taken from the
// book's items atlas (loaded through the book items container) and kept in the collection.
#include "di/DiContainer.h"
#include "engine/Task.h"
#include "foundation/ui/ServiceContracts.h"
#include "foundation/ui/WindowContracts.h"
#include "foundation/utilities/SpriteCollection.h"
#include "ink/library/LibBook.h"
#include "rx/Disposable.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <map>
#include <string>

namespace Quorvane::Talewind {

/// One parameter item.
class UiBookParameter : public engine::Component {
public:
    engine::ObjectRef<ui::Image> icon;
    engine::ObjectRef<ui::Text> count;

    void Init(ui::SpritePtr nIcon, int32_t nCount);
    void Refresh(int32_t nCount);

protected:
    bool receivesUpdates() const override { return false; }
};

/// Shows a change: the icon and "+3" or "-2" ("-0" for no change), fading in, staying 2 s, fading out.
/// Its own object is the panel's object.
class UICharacteristicPopup : public engine::Component {
public:
    engine::ObjectRef<ui::CanvasGroup> panel;
    engine::ObjectRef<ui::Text> text;
    engine::ObjectRef<ui::Image> icon;

    void Show(ui::SpritePtr sprite, int32_t count);

protected:
    bool receivesUpdates() const override { return false; }
};

class UICharacteristicPanel : public CUICharacteristicPanel {
public:
    engine::ObjectRef<engine::Transform> parametersContainer;
    /// The item template.
    engine::ObjectRef<UiBookParameter> parameterPrefab;
    /// Keeps the item template alive as long as the panel.
    std::shared_ptr<engine::GameObject> parameterTemplate;
    engine::ObjectRef<ui::CanvasGroup> canvasGroup;
    engine::ObjectRef<UICharacteristicPopup> popup;
    /// The parameter icons, by name.
    engine::ObjectRef<Nimbrel::Utilities::SpriteCollection> icons;

    /// The scene's context injects the panel through this, with its own Setup.
    void InjectDependencies(di::DiContainer& container) override;
    /// The book whose items atlas holds the icons the collection lacks.
    void Setup(di::SignalBus& signalBus, CBookItemsCotainer& bookItems, LibBook& libBook);

    /// The item of a parameter, or nullptr.
    UiBookParameter* Item(const std::string& name) const;
    size_t ItemCount() const { return bookParameters.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override { _lifetimeDisposables.Clear(); }

private:
    void OnAddCharacteristic(const std::string& iconName, const std::string& name);
    void OnChangeCharacteristic(const std::string& name, int32_t value, bool withPopup);
    void FadeTo(float alpha);
    /// Waits for the book's items atlas and gives the parameter `name` its icon from there.
    engine::Task<void> TakeIconFromBookItems(std::string iconName, std::string name);

    std::map<std::string, engine::ObjectRef<UiBookParameter>> bookParameters;
    std::map<std::string, ui::SpritePtr> iconByName;
    std::map<std::string, int32_t> parameters;
    rx::CompositeDisposable _lifetimeDisposables;
    engine::ObjectRef<CBookItemsCotainer> _bookItems;
    std::string _itemsAtlasName;
};

} // namespace Quorvane::Talewind

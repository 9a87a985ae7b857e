#pragma once

#include <string>
#include <utility>

#include "engine/inject/Container.h"
#include "engine/scene/TemplateLibrary.h"

namespace quillon {

/// The module installer of a module that keeps nothing to itself.
struct NoPrivateBindings {
    void InstallBindings(Container&) {}
};

/// A module's place in the application. It gives the module a sub-container, which `TModuleInstaller` fills with
/// what the module keeps to itself; an override of `InstallBindings` calls this one and then binds what it shares.
template <class TModuleInstaller>
class GlobalInstallerBase {
public:
    virtual ~GlobalInstallerBase() = default;

    virtual void InstallBindings(Container& container) {
        const auto subContainer = container.CreateSubContainer();
        SubContainerInstaller(*subContainer);
        container.Bind<Container>().ToInstance(subContainer).WithId(subContainerName_);
    }

    const std::string& SubContainerName() const { return subContainerName_; }

protected:
    explicit GlobalInstallerBase(std::string subContainerName) : subContainerName_(std::move(subContainerName)) {}

    static void SubContainerInstaller(Container& subContainer) { subContainer.Install<TModuleInstaller>(); }

    /// The way to the sub-container, for `ToResolved` and `BindRoute`.
    auto SubContainerInstanceGetter() const {
        return
            [name = subContainerName_](Container& context) -> Container& { return *context.Resolve<Container>(name); };
    }

    /// Shares the sub-container's `T`. The caller chooses the scope.
    template <class T>
    Binding& BindFromResolveGetter(Container& container) const {
        return container.Bind<T>().template ToResolved<T>(SubContainerInstanceGetter());
    }

    template <class View>
    static void RegisterTemplate(Container& container, const std::string& key, Handle<View> (*build)(Node&)) {
        container.Resolve<TemplateLibrary>()->Register(key, build);
    }

private:
    std::string subContainerName_;
};

}  // namespace quillon

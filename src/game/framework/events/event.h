// Events and the processor tree that routes each of them, by its class alone, to exactly one handler.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Tessarine {

class EventProcessor;
class UserInputEventProcessor;

// A processor holds only its children; it reaches controllers through the game controller when it handles.
class EventProcessorNode {
public:
    virtual ~EventProcessorNode() = default;

    template <class P, class... Args>
    P& AddChild(Args&&... zArgs) {
        auto child = std::make_unique<P>(std::forward<Args>(zArgs)...);
        P& added = *child;
        m_children.push_back(std::move(child));
        return added;
    }

    // This processor when it is a P, else its first child that is one; a miss is logged, and the event dropped.
    template <class P>
    P* Child() {
        if (auto* self = dynamic_cast<P*>(this)) return self;
        for (auto& child : m_children) {
            if (auto* found = dynamic_cast<P*>(child.get())) return found;
        }
        ReportMissingChild(typeid(P));
        return nullptr;
    }

private:
    static void ReportMissingChild(const std::type_info& zType);

    std::vector<std::unique_ptr<EventProcessorNode>> m_children;
};

struct EventBase {
    using Processor = EventProcessor;
    virtual ~EventBase() = default;
    virtual void PerformHandshake(EventProcessor& zRoot) = 0;
};

// A family of events: its parent family's processor hands it to the family's own processor P.
template <class Parent, class P>
struct EventArea : Parent {
    using Processor = P;
    using Parent::Parent;
    using Parent::PerformHandshake;
    void PerformHandshake(typename Parent::Processor& zParent) final {
        if (P* processor = zParent.template Child<P>()) PerformHandshake(*processor);
    }
    virtual void PerformHandshake(P& zProcessor) = 0;
};

// A concrete event: its family's processor has a HandleEvent overload for its class.
template <class Self, class Area>
struct Event : Area {
    using Area::PerformHandshake;
    void PerformHandshake(typename Area::Processor& zProcessor) final {
        zProcessor.HandleEvent(static_cast<Self&>(*this));
    }
};

// Born from a button or another direct action of the player: it waits in the one-event slot for the next frame.
struct IUserInputEvent : std::enable_shared_from_this<IUserInputEvent> {
    virtual ~IUserInputEvent() = default;
    virtual void PerformHandshake(UserInputEventProcessor& zProcessor) = 0;
    virtual EventBase* AsEvent() = 0;
};

template <class Self, class Area>
struct UserInput : Event<Self, Area>, IUserInputEvent {
    using Event<Self, Area>::PerformHandshake;
    void PerformHandshake(UserInputEventProcessor& zProcessor) final;
    EventBase* AsEvent() final { return this; }
};

// Empties the slot once its event has run; it is no event of the tree itself.
struct UserInputClearEvent final : IUserInputEvent {
    void PerformHandshake(UserInputEventProcessor& zProcessor) override;
    EventBase* AsEvent() override { return nullptr; }
};

class GameEventProcessor;
class AssetEventProcessor;

class UserInputEventProcessor final : public EventProcessorNode {
public:
    void HandleEvent(IUserInputEvent& zEvent);
    void HandleEvent(UserInputClearEvent& zEvent);
};

// The root of the tree. The title derives from it and supplies the game processor.
class EventProcessor : public EventProcessorNode {
public:
    static inline EventProcessor* Instance = nullptr;

    EventProcessor();
    ~EventProcessor() override;

    UserInputEventProcessor& UserInputProcessor() { return *m_userInput; }
    AssetEventProcessor& AssetProcessor() { return *m_assets; }

    // Handled completely before it returns; events raised by the handler nest inside.
    static void TriggerEvent(EventBase& zEvent);
    static void TriggerEvent(EventBase&& zEvent) { TriggerEvent(zEvent); }

    // Handled at the start of the next frame update; a later one raised before then replaces it.
    static void TriggerUserInputEvent(std::shared_ptr<IUserInputEvent> zEvent);
    template <class E>
    requires std::is_base_of_v<IUserInputEvent, std::decay_t<E>>
    static void TriggerUserInputEvent(E&& zEvent) {
        TriggerUserInputEvent(std::make_shared<std::decay_t<E>>(std::forward<E>(zEvent)));
    }

private:
    UserInputEventProcessor* m_userInput = nullptr;
    AssetEventProcessor* m_assets = nullptr;
};

template <class Self, class Area>
void UserInput<Self, Area>::PerformHandshake(UserInputEventProcessor& zProcessor) {
    zProcessor.HandleEvent(static_cast<IUserInputEvent&>(*this));
}

}  // namespace Tessarine

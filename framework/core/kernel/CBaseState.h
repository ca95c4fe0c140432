#pragma once

namespace KavoFramWork {

// Holds one state of type T at a time and tells the subclass when a state is left and entered.
template <class T>
class CBaseState {
public:
    enum class CStateStep : int { Enter = 0, Quit = 1 };

    virtual ~CBaseState() = default;

    // Quits the current state and enters the new one; the first request for the current
    // (default) state only enters it; later equal requests do nothing.
    void ChangeState(const T& state) {
        if (state == cur) {
            if (!haveInit) {
                haveInit = true;
                OnStateChange(cur, CStateStep::Enter);
            }
            return;
        }
        haveInit = true;
        OnStateChange(cur, CStateStep::Quit);
        cur = state;
        OnStateChange(cur, CStateStep::Enter);
    }
    const T& CurrentState() const { return cur; }

protected:
    // The subclass's reaction to leaving or entering a state.
    virtual void OnStateChange(const T& state, CStateStep step) = 0;

private:
    T cur{};
    bool haveInit = false;
};

}  // namespace KavoFramWork

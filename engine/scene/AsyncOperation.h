#pragma once

namespace Engine {

// Anything a routine can wait for: done or not, and how far along.
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float GetProgress() const { return IsDone() ? 1.0f : 0.0f; }
};

// An operation finished by its producer.
class AsyncOperation : public IAsyncOperation {
public:
    bool IsDone() const override { return m_Done; }
    float GetProgress() const override { return m_Done ? 1.0f : m_Progress; }
    void SetProgress(float progress) { m_Progress = progress; }
    void Finish() { m_Done = true; }

private:
    float m_Progress = 0.0f;
    bool m_Done = false;
};

}  // namespace Engine

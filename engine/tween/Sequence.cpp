/*
 * Forwards each building call to the shared SequenceCore and returns the handle for chaining. An
 * empty sequence handle ignores the call, but an empty tween given to a filled one reaches
 * SequenceCore::Place, which throws.
 */
#include "engine/tween/Sequence.h"

namespace engine::tween {

Sequence& Sequence::Append(const Tween& tween) {
    if (sequence_) sequence_->Append(tween.Core());
    return *this;
}
// The inner sequence becomes a single item, with its length read at this moment, so finish
// building it before placing it.
Sequence& Sequence::Append(const Sequence& sequence) {
    if (sequence_) sequence_->Append(sequence.Core());
    return *this;
}
Sequence& Sequence::Join(const Tween& tween) {
    if (sequence_) sequence_->Join(tween.Core());
    return *this;
}
Sequence& Sequence::Join(const Sequence& sequence) {
    if (sequence_) sequence_->Join(sequence.Core());
    return *this;
}
Sequence& Sequence::Insert(double time, const Tween& tween) {
    if (sequence_) sequence_->Insert(time, tween.Core());
    return *this;
}
Sequence& Sequence::AppendInterval(double seconds) {
    if (sequence_) sequence_->AppendInterval(seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(double seconds) {
    if (sequence_) sequence_->PrependInterval(seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (sequence_) sequence_->AppendCallback(std::move(callback));
    return *this;
}
Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
    if (sequence_) sequence_->InsertCallback(time, std::move(callback));
    return *this;
}

} // namespace engine::tween

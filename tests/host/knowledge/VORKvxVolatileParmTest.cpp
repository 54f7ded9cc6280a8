/*
 * Checks the volatile parameters themselves: what the factory makes, how values are stored and
 * converted, when change events fire and what remains after deletion. Values go in through the two
 * valuate calls and come out as snapshots, while a recorder subscribed to the parameter counts the
 * events in between. The central rule is that an event stands for a real change, so equal, refused
 * and late valuations stay silent.
 */
#include "VORCommand.h"
#include "VORExtremeScaleServices.h"
#include "VORIKvxParamFrame.h"
#include "VORIParmEvents.h"
#include "VORParmDictionary.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

namespace {

// Counts the value-changed events of one parameter, as a frame subscribed to them would.
class EventRecorder : public VORCommand {
public:
  // The address of tag_ travels with the subscription and comes back as the callback's data.
  // Unsubscribing must pass the same address.
  explicit EventRecorder(const VORIKvxParm_var& parm) : events_(parm) {
    if (events_) AddCallback(events_->GetEventPublisher(), events_->GetValueChangedEvent(), &EventRecorder::Changed, &tag_);
  }
  ~EventRecorder() override { Unsubscribe(); }
  // May be called more than once: the emptied handle makes the later call from the destructor do
  // nothing. Emptying it also gives up the recorder's own hold on the parameter's events.
  void Unsubscribe() {
    if (!events_) return;
    RemoveCallbacksOn(events_->GetEventPublisher(), events_->GetValueChangedEvent(), &tag_);
    events_ = nullptr;
  }
  void Changed(VORCallbackManager* publisher, const char* event, VORCBArg data) {
    ++count;
    EXPECT_EQ(publisher, events_->GetEventPublisher());
    EXPECT_STREQ(event, events_->GetValueChangedEvent());
    EXPECT_EQ(data, &tag_);
    // This has to come last, since the reaction may unsubscribe and so empty events_, which the
    // checks above still use.
    if (onChange) onChange();
  }
  int count = 0;
  std::function<void()> onChange;

private:
  VORIParmEvents_var events_;
  int tag_ = 0;
};

VORIKvxParmFactory_var Factory() { return VORParmDictionary::GetVolatileFactory(); }

TEST(VolatileParm, FactoryIsOneObjectAndMakesIntegersAndLengths) {
  VORIKvxParmFactory_var factory = Factory();
  ASSERT_TRUE(factory);
  EXPECT_TRUE(factory == VORParmDictionary::GetVolatileFactory());

  VORIKvxParm_var count = factory->CreateInteger("PriSubNbAft", 7);
  ASSERT_TRUE(count);
  EXPECT_EQ(count->GetName(), "PriSubNbAft");
  EXPECT_TRUE(count->IsInteger());
  // A plain count has no magnitude, so its integer, real and model values are all the same number.
  EXPECT_FALSE(count->GetMagnitude());
  EXPECT_EQ(count->Value()->AsInteger(), 7);
  EXPECT_EQ(count->Value()->AsReal(), 7.0);
  EXPECT_EQ(count->Value()->AsModelValue(), 7.0);

  VORIKvxParm_var length = factory->CreateLength("Spacing", 0.03);
  ASSERT_TRUE(length);
  EXPECT_FALSE(length->IsInteger());
  ASSERT_TRUE(length->GetMagnitude());
  EXPECT_EQ(length->GetMagnitude()->GetName(), "LENGTH");
  // A length that is not a number is never created; the caller gets a null handle.
  EXPECT_FALSE(factory->CreateLength("Bad", std::nan("")));

  // Every parameter offers its events and its editors.
  EXPECT_TRUE(VORIParmEvents_var(count));
  EXPECT_TRUE(VORIKvxParamFrame_var(length));
}

TEST(VolatileParm, LengthStoresMetresAndGivesMillimetresAsModelValue) {
  VORIKvxParm_var spacing = VORExtremeScaleServices::CreateVolatileLength(VORBaseUnknown_var(), "Spacing", 0.0);
  ASSERT_TRUE(spacing);
  EXPECT_EQ(spacing->Value()->AsModelValue(), 0.0);
  // What a frame does with a spacing of 25 mm.
  ASSERT_EQ(spacing->ValuateReal(25.0 / 1000.0), VOR_S_OK);
  EXPECT_DOUBLE_EQ(spacing->Value()->AsReal(), 0.025);
  EXPECT_DOUBLE_EQ(spacing->Value()->AsModelValue(), 25.0);
  // A snapshot keeps the value it was taken with.
  VORIKvxValue_var before = spacing->Value();
  // Valuating again must not reach into the snapshot taken above, which still reads 0.025 while
  // the parameter moves on to 1.5.
  spacing->ValuateReal(1.5);
  EXPECT_DOUBLE_EQ(before->AsReal(), 0.025);
  EXPECT_DOUBLE_EQ(spacing->Value()->AsModelValue(), 1500.0);
  EXPECT_EQ(spacing->Value()->AsInteger(), 2);  // a real as an integer is rounded
}

TEST(VolatileParm, IntegerValuationRoundsRealsAndRefusesWhatIsNoInteger) {
  VORIKvxParm_var step = Factory()->CreateInteger("SecSubStep", 5);
  EventRecorder recorder(step);
  struct Case {
    double given;
    VORStatus status;
    int after;
  } cases[] = {
      {3.0, VOR_S_OK, 3},           {2.6, VOR_S_OK, 3},  // rounds to the value it has: no change
      {-1.4, VOR_S_OK, -1},         {std::nan(""), VOR_E_INVALIDARG, -1},
      {INFINITY, VOR_E_INVALIDARG, -1}, {1e12, VOR_E_INVALIDARG, -1},
      {static_cast<double>(INT_MAX), VOR_S_OK, INT_MAX},
  };
  int expectedEvents = 0;
  int previous = 5;
  // The cases run in order on one parameter that starts at 5. The value goes to 3, then -1, then
  // INT_MAX, which makes three events in all; a refused case leaves both the value and the count
  // alone.
  for (const Case& c : cases) {
    EXPECT_EQ(step->ValuateReal(c.given), c.status) << c.given;
    EXPECT_EQ(step->Value()->AsInteger(), c.after) << c.given;
    // An event is due only if the stored integer moved. A given 2.6 rounds to the 3 already there
    // and adds none.
    if (c.after != previous) ++expectedEvents;
    previous = c.after;
    EXPECT_EQ(recorder.count, expectedEvents) << c.given;
  }
}

TEST(VolatileParm, ValueChangedFiresOncePerRealChangeOnly) {
  VORIKvxParm_var count = Factory()->CreateInteger("PriSubNbBfr", 0);
  EventRecorder recorder(count);
  count->ValuateInteger(0);  // same value
  EXPECT_EQ(recorder.count, 0);
  count->ValuateInteger(4);
  EXPECT_EQ(recorder.count, 1);
  count->ValuateInteger(4);
  count->ValuateReal(4.0);
  EXPECT_EQ(recorder.count, 1);
  count->ValuateInteger(-3);
  EXPECT_EQ(recorder.count, 2);

  VORIKvxParm_var length = Factory()->CreateLength("Spacing", 0.0);
  EventRecorder lengthRecorder(length);
  length->ValuateReal(-0.0);  // the same value as 0.0
  EXPECT_EQ(lengthRecorder.count, 0);
  length->ValuateReal(0.01);
  length->ValuateReal(0.01);
  EXPECT_EQ(lengthRecorder.count, 1);
  // NaN differs from every number, itself included, so a mere comparison with the old value would
  // take it for a change. The count and the value below show that it was turned away.
  length->ValuateReal(std::nan(""));
  EXPECT_EQ(lengthRecorder.count, 1);
  EXPECT_DOUBLE_EQ(length->Value()->AsReal(), 0.01);
}

TEST(VolatileParm, UnsubscribedFramesHearNothingAndSubscribersMayDropTheLastHandle) {
  VORIKvxParm_var count = Factory()->CreateInteger("N", 1);
  EventRecorder recorder(count);
  EventRecorder* raw = &recorder;
  count->ValuateInteger(2);
  EXPECT_EQ(raw->count, 1);
  raw->Unsubscribe();
  count->ValuateInteger(3);
  EXPECT_EQ(raw->count, 1);

  // A reaction that releases the parameter while its event is being dispatched.
  VORIKvxParm_var* holder = new VORIKvxParm_var(Factory()->CreateInteger("M", 0));
  // The recorder has its own handle on the events, so the reaction below must unsubscribe as well
  // as delete the holder before the last hold is gone.
  EventRecorder dropper(*holder);
  dropper.onChange = [&] {
    dropper.Unsubscribe();
    delete holder;
    holder = nullptr;
  };
  // The reaction sets holder to null during the call, so the call goes through this copy.
  // Afterwards the copy points to a deleted handle and must not be used again.
  VORIKvxParm_var* keep = holder;
  (*keep)->ValuateInteger(1);  // must not touch freed memory (checked by the sanitizers)
  EXPECT_EQ(dropper.count, 1);
  EXPECT_EQ(holder, nullptr);
}

TEST(VolatileParm, SpinSettingsHoldStepAndRange) {
  VORIKvxSpinSettings_var settings = Factory()->CreateSpinSettings();
  ASSERT_TRUE(settings);
  // Fresh settings are usable as they are: a step of 1 and no bounds.
  EXPECT_EQ(settings->GetSpinStep(), 1.0);
  EXPECT_FALSE(settings->HasMinimum());
  EXPECT_FALSE(settings->HasMaximum());

  settings->SetSpinStep(0.5);
  EXPECT_EQ(settings->GetSpinStep(), 0.5);
  // A step must be positive and finite. Others are ignored without a status, and the 0.5 set
  // before stays.
  for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    settings->SetSpinStep(bad);
    EXPECT_EQ(settings->GetSpinStep(), 0.5) << bad;
  }

  // What the count frames ask for: a minimum of 0 and no maximum.
  settings->SetSpinRange(0.0, 1, 1.0, 0);
  EXPECT_TRUE(settings->HasMinimum());
  EXPECT_EQ(settings->GetMinimum(), 0.0);
  EXPECT_FALSE(settings->HasMaximum());

  // The bounds are put in order instead of being refused, so 10 and -10 become a range from -10 to
  // 10.
  settings->SetSpinRange(10.0, 1, -10.0, 1);  // bounds in the wrong order
  EXPECT_EQ(settings->GetMinimum(), -10.0);
  EXPECT_EQ(settings->GetMaximum(), 10.0);

  VORIKvxParm_var count = Factory()->CreateInteger("N", 0);
  ASSERT_EQ(count->SetSpinSettings(settings), VOR_S_OK);
  EXPECT_TRUE(count->GetSpinSettings() == settings);
  // A null handle is a valid argument here and takes the settings away again.
  count->SetSpinSettings(VORIKvxSpinSettings_var());
  EXPECT_FALSE(count->GetSpinSettings());
}

TEST(VolatileParm, DeletedLiteralKeepsNoValueAndRefusesValuation) {
  VORIKvxParm_var spacing = VORExtremeScaleServices::CreateVolatileLength(Factory(), "Spacing", 0.02);
  EventRecorder recorder(spacing);
  EXPECT_TRUE(spacing->GetContext());
  EXPECT_EQ(spacing->DeleteLiteralIfUnused(), VOR_S_OK);
  EXPECT_TRUE(spacing->IsDeleted());
  EXPECT_FALSE(spacing->Value());
  EXPECT_FALSE(spacing->GetContext());
  // The number itself would be fine, so the status is a general failure, not an invalid argument
  // as for NaN.
  EXPECT_EQ(spacing->ValuateReal(0.05), VOR_E_FAIL);
  // Neither the deletion nor the refused valuation counts as a change of value, so a subscriber is
  // not told of either.
  EXPECT_EQ(recorder.count, 0);
}

}  // namespace

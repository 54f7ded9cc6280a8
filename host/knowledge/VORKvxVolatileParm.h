// VORKvxVolatileParm: a volatile knowledge parameter, an integer or a length (stored in metres).
// It publishes its value-changed event and makes its in-panel editors.
#pragma once

#include "VORCallbackManager.h"
#include "VORIKvxParamFrame.h"
#include "VORIKvxParm.h"
#include "VORIParmEvents.h"

class VORKvxVolatileParm final : public VORIKvxParm, public VORIParmEvents, public VORIKvxParamFrame {
public:
  enum class Kind { Integer, Length };

  // The name of the value-changed event of every parameter.
  static constexpr const char* ValueChangedEvent = "VORKvxParmValueChanged";
  // Published when other spin settings are given to the parameter (its editors' step and range).
  static constexpr const char* SpinSettingsChangedEvent = "VORKvxParmSpinSettingsChanged";

  // value: the integer, or the length in metres.
  VORKvxVolatileParm(Kind kind, const VORString& name, double value);
  ~VORKvxVolatileParm() override;

  VORStatus QueryInterface(const VORIID& iid, void** out) override;

  // VORIKvxParm
  VORString GetName() const override { return name_; }
  VORIKvxMagnitude_var GetMagnitude() const override;
  bool IsInteger() const override { return kind_ == Kind::Integer; }
  VORIKvxValue_var Value() const override;
  VORStatus ValuateInteger(int value) override;
  VORStatus ValuateReal(double value) override;
  VORStatus SetSpinSettings(const VORIKvxSpinSettings_var& settings) override;
  VORIKvxSpinSettings_var GetSpinSettings() const override { return spinSettings_; }
  VORBaseUnknown_var GetContext() const override { return context_; }
  VORStatus DeleteLiteralIfUnused() override;
  bool IsDeleted() const override { return deleted_; }

  // VORIParmEvents
  VORCallbackManager* GetEventPublisher() override { return &events_; }
  const char* GetValueChangedEvent() const override { return ValueChangedEvent; }

  // VORIKvxParamFrame
  VORDialog* CreateEditor(const VORIParmPublisher_var& publisher, VORDialog* parent, int style,
                          const VORString& name) override;

  Kind GetKind() const { return kind_; }
  void SetContext(const VORBaseUnknown_var& context) { context_ = context; }

private:
  VORStatus Valuate(double storageValue);

  Kind kind_;
  VORString name_;
  double value_;
  bool deleted_ = false;
  VORBaseUnknown_var context_;
  VORIKvxSpinSettings_var spinSettings_;
  VORCallbackManager events_;
};

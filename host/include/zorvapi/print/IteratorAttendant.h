#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "zorvapi/print/FormatState.h"

namespace zorv::print2 {

namespace formatting::templates::indexed {

/// An element of a template's running data.
class ZORV_API FormatTemplate {
public:
    explicit FormatTemplate(std::string_view name) : name_(name) {}

    /// Empty for an element without a name.
    const std::string& getName() const { return name_; }

private:
    std::string name_;
};

/// One pass through an element, which must outlive it.
class ZORV_API FormatTemplateInstanceAbstract {
public:
    explicit FormatTemplateInstanceAbstract(const FormatTemplate& element) : template_(element) {}

    const FormatTemplate& getTemplate() const { return template_; }

private:
    const FormatTemplate& template_;
};

class ZORV_API FormatTemplateInstanceGroupAbstract : public FormatTemplateInstanceAbstract {
public:
    using FormatTemplateInstanceAbstract::FormatTemplateInstanceAbstract;
};

class ZORV_API FormatTemplateInstanceField : public FormatTemplateInstanceAbstract {
public:
    using FormatTemplateInstanceAbstract::FormatTemplateInstanceAbstract;
};

}  // namespace formatting::templates::indexed

/// A `komponente` of a template's configuration.
class ZORV_API XMLConfigComponent : public BaseObject {
public:
    virtual std::string getName() const { return name_; }
    /// The position among the components in use, from 0.
    virtual int getNumber() const { return number_; }
    virtual void setName(std::string_view name) { name_ = name; }
    virtual void setConfiguration(BaseIntrusivePtr<SimplyTypedMap> configuration) {
        configuration_ = std::move(configuration);
    }
    /// Empty until one is set.
    virtual SimplyTypedMap& getConfiguration() {
        if (!configuration_) configuration_ = makeObject<SimplyTypedMap>();
        return *configuration_;
    }
    virtual void setNumber(int number) { number_ = number; }

private:
    std::string name_;
    int number_ = 0;
    BaseIntrusivePtr<SimplyTypedMap> configuration_;
};

/// Observes the walk through the running data. Each begin call comes after the element's local store has been opened
/// and before its layout is output; each end call comes before that store is closed.
class ZORV_API IteratorAttendant : public XMLConfigComponent {
public:
    using index_key_t = int;
    using Instance = formatting::templates::indexed::FormatTemplateInstanceAbstract;
    using Group = formatting::templates::indexed::FormatTemplateInstanceGroupAbstract;
    using Field = formatting::templates::indexed::FormatTemplateInstanceField;

    virtual void beginIteration(FormatState&, const Group&) {}
    virtual void endIteration(FormatState&, const Group&) {}
    virtual void beginBlock(FormatState&, const Group&) {}
    virtual void endBlock(FormatState&, const Group&) {}
    virtual void beginField(FormatState&, const Field&, const DataField&) {}
    virtual void endField(FormatState&, const Field&, const DataField&) {}
    virtual void beginStaticField(FormatState&, const Instance&) {}
    virtual void endStaticField(FormatState&, const Instance&) {}
    virtual void beginIndexedStaticField(FormatState&, const Instance&) {}
    virtual void endIndexedStaticField(FormatState&, const Instance&) {}
    /// Around one form sheet, with its running number.
    virtual void beginPrintout(FormatState&, const Group&, unsigned) {}
    virtual void endPrintout(FormatState&, const Group&, unsigned) {}
    /// Around one Untersachbereich, with its number.
    virtual void beginSubArea(FormatState&, const Group&, int) {}
    virtual void endSubArea(FormatState&, const Group&, int) {}
    /// Around one row of a multi-row group, with its index.
    virtual void beginMultiBlock(FormatState&, const Group&, int) {}
    virtual void endMultiBlock(FormatState&, const Group&, int) {}
    virtual void beginIndexedBlock(FormatState&, const Group&, index_key_t) {}
    virtual void endIndexedBlock(FormatState&, const Group&, index_key_t) {}
    virtual void beginTrigger(FormatState&, const Group&) {}
    virtual void endTrigger(FormatState&, const Group&) {}
    virtual void beginMehrfachangabe(FormatState&, const Group&) {}
    virtual void endMehrfachangabe(FormatState&, const Group&) {}
};

}  // namespace zorv::print2

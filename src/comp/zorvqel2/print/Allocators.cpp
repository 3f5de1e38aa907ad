/*
 * Connects the names of print classes with allocators that can make them. registerAllocators is
 * the one list of these pairs, and add builds a ClassAllocator for each and passes it to the
 * registry. A class that is not listed here gets no allocator from this code.
 */
#include "comp/zorvqel2/print/Allocators.h"

#include "comp/zorvqel2/print/attendants/BasicIteratorAttendant.h"
#include "comp/zorvqel2/print/attendants/PropertyPublisherAttendant.h"
#include "comp/zorvqel2/print/expressions/Bedingungen.h"
#include "comp/zorvqel2/print/fixations/ErklVorbereitung.h"

namespace zorv::print2 {
namespace {

template <typename PrintClass>
void add(IAllocatorRegistry& registry, const char* name) {
    // Ownership of the allocator passes to the registry.
    registry.registerAllocator(name, std::make_unique<ClassAllocator<PrintClass>>());
}

}  // namespace

void registerAllocators(IAllocatorRegistry& registry) {
    // Each name is "Allocator" followed by the class name, written out as a string. The compiler
    // does not check that the two agree, so renaming a class leaves its string as it was, and a
    // template that uses the name depends on the string. A new print class needs its own line
    // here.
    add<PropertyPublisherAttendant>(registry, "AllocatorPropertyPublisherAttendant");
    add<ErklIteratorAttendant>(registry, "AllocatorErklIteratorAttendant");
    add<ErklVorbereitung>(registry, "AllocatorErklVorbereitung");
    add<Bedingung_fuerFABestimmt>(registry, "AllocatorBedingung_fuerFABestimmt");
    add<Bedingung_nichtFuerFABestimmt>(registry, "AllocatorBedingung_nichtFuerFABestimmt");
    add<Bedingung_hatKennzahl_istSachbereichswechsel>(registry,
                                                      "AllocatorBedingung_hatKennzahl_istSachbereichswechsel");
    add<Bedingung_hatKennzahl_keinSachbereichswechsel>(registry,
                                                       "AllocatorBedingung_hatKennzahl_keinSachbereichswechsel");
    add<Bedingung_hatMZI_1>(registry, "AllocatorBedingung_hatMZI_1");
    add<Bedingung_hatMZI_1_istSachbereichswechsel>(registry, "AllocatorBedingung_hatMZI_1_istSachbereichswechsel");
    add<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(registry,
                                                          "AllocatorBedingung_hatUSB_hatMZI_1_istSachbereichswechsel");
    add<Bedingung_hatUSB>(registry, "AllocatorBedingung_hatUSB");
    add<Bedingung_hatUSB_hatKennzahl>(registry, "AllocatorBedingung_hatUSB_hatKennzahl");
    add<Bedingung_mitSendAuthVersendet>(registry, "AllocatorBedingung_mitSendAuthVersendet");
}

}  // namespace zorv::print2

#pragma once

#include <memory>
#include <vector>

#include "comp/zorvqel2/model/QELDaten.h"
#include "zorvapi/Nutzdaten.h"

namespace zorv::qel2 {

/// The data blocks of one request, in the order added. Once a declaration is read, the host owns the list.
class QELNutzdatenListe final : public INutzdaten {
public:
    /// The block must not be null.
    void addNutzdatenblock(std::shared_ptr<QELDaten> block);

    int size() const { return static_cast<int>(bloecke_.size()); }
    /// Throws std::out_of_range.
    QELDaten& getNutzdatenblock(int index) const;

    void dump(IHostLogger* logger) const override;

private:
    std::vector<std::shared_ptr<QELDaten>> bloecke_;
};

}  // namespace zorv::qel2

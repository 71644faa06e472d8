#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace quelt::station {

class DadosConfirmacao;

// The labels of a group's units, composed while the group is recorded and
// written only once every unit of it is.
struct EtiquetasAdiadas {
    QStringList linhas;
    int etiquetas = 0;
};

// How a group's recording ended.
struct FimGravacaoGrupo {
    bool gravado = false;           // every unit recorded and committed
    QString erro;                   // the error that undid the group (empty after a refusal)
    bool etiquetasEscritas = false;  // its labels went to the printer (a failed commit asks to discard them)
};

// The transaction of the units one label stands for (a hook rack, a
// pallet): each unit is recorded inside it (a confirmation joins it as a
// savepoint), the first refusal or error undoes them all. The units' labels
// are composed as they go and written to the printer after the last unit,
// right before the commit, so a rack undone by its third box never printed
// the labels of the first two.
//
// While it runs `lendo` is set (the station's mark of a group being read).
// The order's "in production" mark is written with the group (by its first
// unit, or after the last) and undone with it.
class GravacaoGrupo {
public:
    GravacaoGrupo(DadosConfirmacao& dados, bool& lendo, bool& atualizouOrdem);

    // Where the confirmations of the units put their labels.
    EtiquetasAdiadas& Etiquetas() { return etiquetas_; }

    // Runs `unidades` (true: every unit recorded) in one transaction, marks
    // order `idOrdemProducao` in production, writes the labels to `porta`
    // and commits. A lost connection is
    // rethrown (the module tells it); any other error ends the group with
    // its text, everything undone.
    FimGravacaoGrupo Grava(const QString& porta, qint64 idOrdemProducao, const std::function<bool()>& unidades);

private:
    DadosConfirmacao& dados_;
    bool& lendo_;
    bool& atualizouOrdem_;
    EtiquetasAdiadas etiquetas_;
};

} // namespace quelt::station

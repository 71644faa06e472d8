#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "platform/sql/database.h"

namespace quelt::frame {

enum class TParidadePeriferico { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum class TControleFluxo { cfNenhum, cfHardware, cfSoftware };

// Parity and flow-control columns of the terminal tables.
TParidadePeriferico ParidadeDoTexto(const QString& texto);
TControleFluxo ControleFluxoDoTexto(const QString& texto);

// How one serial device of the terminal speaks: its line settings. The
// terminal keeps one per device, named after the device (the scale's
// BitsSegundos is SerialBalanca.BitsSegundos, the second reader's
// BitsSegundosLeitor2 is SerialLeitor2.BitsSegundos, the classification
// instrument's EquipClasParidade is SerialEquipClas.Paridade).
struct TConfiguracaoSerial {
    int BitsSegundos = 0;  // baud rate
    int BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = TParidadePeriferico::ppNenhum;
    TControleFluxo ControleFluxo = TControleFluxo::cfNenhum;
};

// The terminal's peripheral parameters: scale, two barcode readers, pH meter,
// classification instrument and label printers.
struct TParametrizacaoPeriferico {
    bool Parametrizado = false;
    bool ArmazenaBuffer = false;
    QString Balanca;
    QString TipoRotinaBalanca;
    QString PortaComunicacao;
    int TempoEspera = 0;
    QString CaracterEstab;
    QString CaracterOsc;
    QString MascaraStringPeso;
    int UtilizaEstabilizacaoBalanca = 1;
    int UtilizaEstabilizacaoBalancao = 1;
    int TamanhoBuffer = 0;
    int TamanhoString = 0;
    int NumeroDecimais = 0;
    int CaracterInicio = 0;
    int CaracterFim = 0;
    int PosicoesInicioPeso = 0;
    int PosicoesInicioEstab = 0;
    int QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;
    TConfiguracaoSerial SerialBalanca;
    int IntervaloPeso = 0;
    QString PortaComunicacaoLeitor;
    QString TipoLeitor;
    QString StringInicioLeitor;
    QString StringFimLeitor;
    TConfiguracaoSerial SerialLeitor;
    int EnviarFeedBackLeitorSerial = 0;
    int FormaEnvioPeso = 0;
    int PosicaoInicioIndicadorPesagem = 0;
    int TamanhoIndicadorPesagem = 0;
    int AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2;
    QString TipoLeitor2;
    QString StringInicioLeitor2;
    QString StringFimLeitor2;
    TConfiguracaoSerial SerialLeitor2;
    int EnviarFeedBackLeitorSerial2 = 0;
    QString PortaComunicacaoLeitorPH;
    QString TipoLeitorPH;
    TConfiguracaoSerial SerialLeitorPH;
    int TerminalPossuiLeitorPH = 0;
    QString StringInicioLeitorPH;
    QString StringFimLeitorPH;
    int TamanhoMedicaoPH = 0;
    int PosicaoInicioMedicaoPH = 0;
    int NumeroDecimaisMedicaoPH = 0;
    bool UsaSpoolImpressaoEtiqueta = false;
    int TerminalSemPortaSerial = 0;
    int utilizaRFID = 0;
    bool EquipClasConfirmacaoAuto = false;
    QString EquipClasCarcIniStr;
    QString EquipClasCarcFimStr;
    QString EquipClasPortaComunicacao;
    TConfiguracaoSerial SerialEquipClas;  // stop bits rounded to a whole number
    qint16 PosicaoInicialToucinho = 0;
    qint16 TamanhoToucinho = 0;
    qint16 PosicaoInicialLombo = 0;
    qint16 TamanhoLombo = 0;
    qint16 PosicaoCarneMagra = 0;
    qint16 TamanhoCarneMagra = 0;
    qint16 ComandoLeituraPrix = 0;
    qint16 protocoloBalancaPrix = 0;
    qint16 trocarProdBalancaZerada = 0;
    qint16 protocoloCapturaPeso = 0;   // kept by a load that finds no row
    QString portaImpressora1;
    QString portaImpressora2;
    QString balancaComunicacao;        // "S" serial, "I" TCP/IP; kept by a load that finds no row
    QString balancaIP;                 // kept by a load that finds no row
    int balancaIpPorta = 0;            // kept by a load that finds no row; ports go up to 65535
    qint16 terminalDIF = 0;
    qint16 detectar_porta_serial = 0;
    qint64 id_parametro_balanca_item = 0;
    qint64 id_parametro_balanca = 0;
};

// Loads the terminal's parameters into `registro`: the row of the terminal
// for that company and, for itemBalanca 0, its default scale item (or no
// item), else that item. Every field is reset first except the four kept
// ones; a terminal without a row keeps the starting values.
// Without a database, on the module's shared connection.
void CarregaParametrizacaoPeriferico(TParametrizacaoPeriferico& registro, qint64 codigoEmpresa,
                                     const QString& nomeEstacao, int itemBalanca = 0);
void CarregaParametrizacaoPeriferico(TParametrizacaoPeriferico& registro, qint64 codigoEmpresa,
                                     const QString& nomeEstacao, int itemBalanca, sql::Database& database);

// The same into a fresh record.
TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(qint64 codigoEmpresa, const QString& nomeEstacao,
                                                          int itemBalanca = 0);
TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(qint64 codigoEmpresa, const QString& nomeEstacao,
                                                          int itemBalanca, sql::Database& database);

// The terminal's name, key of its parameter row: the remote-desktop client's
// name ("ClientName") when it is a usable name, else the computer name;
// upper-cased.
QString NomeEstacao();
// The rule above, for given names (tests).
QString NomeEstacaoDe(const QString& clientName, const QString& nomeComputador);

// The local settings folder, ending in "/": "MERVANTO" in the user's private
// temporary folder (files::PrivateSubfolder), created 0700 when missing.
// Throws AppError when that folder is not the user's own.
QString PastaLocal();

// A file of the local settings folder named by a setting: the folder
// followed by the name, when the setting is a plain file name; empty when
// it is blank or a path ("/", "\\", "." or ".."), which names no file there.
QString ArquivoNaPastaLocal(const QString& nome);

} // namespace quelt::frame

#pragma once

namespace quelt::test {

// Raw material for reading labels, over the station fixture's company:
// product 1001 moved by label, boxes of product 1001 in the company's store
// (each taken whole with its stored weight): 9001 (11 kg) and 9002 (12 kg);
// box 9010 of product 1004; a hook rack 55 of boxes 9021..9023; a pallet 77
// of twenty boxes; box numbers cut from a 4-digit layout; a production
// store and a returns store.
inline constexpr const char* kMateriaPrimaLeitura = R"(
UPDATE quelt_ven.produto SET forma_movimentacao = 'S', peso_bruto = 11;
INSERT INTO quelt_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (7, 501), (7, 504);
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, devolucao)
VALUES (10, 1, 'Desossa', 0), (20, 1, 'Devolução', 1);
INSERT INTO quelt_ven.parametros (codigo_empresa, almoxarifado_devolucao) VALUES (1, 20);
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (1, 4);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (1, 'NUMERO_CAIXA', 1, 4);
INSERT INTO quelt_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, '0000', 0);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, codigo_almoxarifado)
VALUES (9003, 'R123456789012X1', 1001, 9, 1, 10);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, codigo_almoxarifado)
VALUES (9001, '9001', 1001, 11, 1, 10), (9002, '9002', 1001, 12, 1, 10), (9010, '9010', 1004, 10, 1, 10);
INSERT INTO quelt_pcp.gancheira (id_gancheira) VALUES (55);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    codigo_almoxarifado, id_gancheira)
VALUES (9021, '9021', 1001, 10, 1, 10, 55), (9022, '9022', 1001, 10.5, 1, 10, 55), (9023, '9023', 1001, 11, 1, 10, 55);
INSERT INTO quelt_pcp.pallet (id_pallet) VALUES (77);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    codigo_almoxarifado, id_pallet)
SELECT 9100 + g, (9100 + g)::text, 1001, 10 + g / 10.0, 1, 10, 77 FROM generate_series(1, 20) g;
)";

// Three quarters of carcass 81 (labels R000000000008111 to ..113), each
// a stock unit of its own, read by a 16-digit layout.
inline constexpr const char* kQuartosRastreados = R"(
INSERT INTO quelt_pec.registro_abate (id_registro_abate, id_carcaca_pesagem) VALUES (81, 5);
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (2, 16);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (2, 'NUMERO_CAIXA', 1, 16);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, codigo_almoxarifado)
SELECT 9200 + p, 'R0000000000081' || '1' || p, 1001, 10, 1, 10 FROM generate_series(1, 3) p;
)";

// A hanging-rail pallet 78 of three boxes (10, 20 and 30 kg) of a product
// of the rail line, whose range (4 kg to 60 kg) holds each box's share,
// and an employee who may weigh it by hand.
inline constexpr const char* kPalletTendal = R"(
UPDATE quelt_pcp.ordem_producao SET quantidade = 1000 WHERE id_ordem_producao = 1;
UPDATE quelt_ven.produto SET peso_bruto = 40;
UPDATE quelt_rh.funcionario SET pesagem_desossa_leitor = 1;
INSERT INTO quelt_ven.linha (sequencial_linha, origem) VALUES (5, 'T');
UPDATE quelt_ven.produto SET sequencial_linha = 5 WHERE sequencial_produto = 1001;
INSERT INTO quelt_pcp.pallet (id_pallet) VALUES (78);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    codigo_almoxarifado, id_pallet)
SELECT 9300 + g, (9300 + g)::text, 1001, 10 * g, 1, 10, 78 FROM generate_series(1, 3) g;
)";

} // namespace quelt::test

-- Returns of raw material at the demo station: the deboning line takes
-- returns (movement type 41), the plan "Desossa na balança" is running, its
-- order 7 consumed box "R000000000065001" (25 kg of "Traseiro"), from which
-- two returns were already weighed, and the product's boxes get the return
-- label 9001 (070_labels.sql). On the station, "&Retornar Matéria-Prima"
-- opens the return screen; F1 opens the weighing and typing 65001 in the
-- label field reads that box. Re-runnable.

INSERT INTO quelt_mat.tipo_movimentacao (codigo_tipo_movimentacao, especie_relacionada)
VALUES (41, 2)
ON CONFLICT (codigo_tipo_movimentacao) DO NOTHING;

UPDATE quelt_pcp.linha_producao
   SET utiliza_retorno_materia_prima = 1, tp_mov_entrada_retorno_des = 41
 WHERE id_linha_producao = 1;

INSERT INTO quelt_mat.material (codigo_material, id_layout_exp)
VALUES (502, 9001)
ON CONFLICT (codigo_material) DO UPDATE
   SET id_layout_exp = coalesce(quelt_mat.material.id_layout_exp, EXCLUDED.id_layout_exp);
UPDATE quelt_ven.produto SET imprimir_etiqueta_producao = 1 WHERE sequencial_produto = 1002;

-- The plan is running today.
DELETE FROM quelt_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = 5;
INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio)
VALUES (5, 'A', localtimestamp(0));

-- The box consumed by order 7, and the units two returns made from it.
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao,
                                    data_validade, cancelado, expedido, tipo_embalagem, codigo_sif, origem,
                                    id_tabela_pcp, desossa, producao, tara_total)
VALUES (9650, 'R000000000065001', 1002, 25, 1, current_date - 1, current_date + 29, 1, 0, 'C', '101', 'P', 5, 1, 1, 0),
       (9651, '00065002', 1002, 2.4, 1, current_date - 1, current_date + 29, 0, 0, 'C', '101', 'P', 5, 1, 1, 0),
       (9652, '00065003', 1002, 1.85, 2, current_date - 1, current_date + 29, 0, 0, 'C', '101', 'P', 5, 1, 1, 0)
ON CONFLICT (id_lote_entrada) DO UPDATE
   SET data_producao = EXCLUDED.data_producao, data_validade = EXCLUDED.data_validade;
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada,
                                       sequencial_produto, peso, quantidade, data_movimento)
SELECT 9650, 7, coalesce(max(numero), 0) + 1, 9650, 1002, 25, 1, localtimestamp(0)
  FROM quelt_pec.pesagem_desossa WHERE id_ordem_producao = 7
ON CONFLICT (id_pesagem_desossa) DO UPDATE SET data_movimento = EXCLUDED.data_movimento;
INSERT INTO quelt_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, id_lote_entrada_lido,
                                               peso_retorno, qtde_pecas_retorno, id_lote_entrada_retorno)
VALUES (9651, 7, 9650, 2.4, 1, 9651), (9652, 7, 9650, 1.85, 2, 9652)
ON CONFLICT (id_entrada_desossa_retorno) DO NOTHING;

-- New units and returns are numbered after these.
SELECT setval('quelt_pcp.sq_lote_entrada',
              greatest((SELECT last_value FROM quelt_pcp.sq_lote_entrada), 9652));
SELECT setval('quelt_pec.sq_entrada_desossa_retorno',
              greatest((SELECT last_value FROM quelt_pec.sq_entrada_desossa_retorno), 9652));

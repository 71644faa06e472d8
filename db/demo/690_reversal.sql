-- Reversal at the demo station: box labels of ten characters are the box
-- number with the factory code (the company prints it), and order 7 of the
-- plan "Desossa na balança" weighed box "0006900107" (12.35 kg of
-- "Traseiro", traceability label "R000000000069001"). On the station,
-- Alt+F10 opens the label reversal dialog; typing either label in "Manual"
-- shows the box. Re-runnable.

INSERT INTO quelt_pcp.parametro_codigo_barras (campo_chave, id_parametro_codigo_barras)
VALUES (10, 690)
ON CONFLICT (id_parametro_codigo_barras) DO NOTHING;
DELETE FROM quelt_pcp.item_parametro_codigo_barras WHERE id_parametro_codigo_barras = 690;
INSERT INTO quelt_pcp.item_parametro_codigo_barras (coluna_relacionada, id_parametro_codigo_barras, posicao, qtd_digitos)
VALUES ('NUMERO_CAIXA', 690, 1, 8), ('CODIGO_FABRICA', 690, 9, 2);

INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao,
                                    data_validade, cancelado, expedido, tipo_embalagem, codigo_sif, origem,
                                    id_tabela_pcp, desossa, producao, tara_total)
VALUES (9690, '0006900107', 1002, 12.35, 1, current_date - 1, current_date + 29, 1, 0, 'C', '101', 'P', 5, 1, 1, 0.65)
ON CONFLICT (id_lote_entrada) DO UPDATE
   SET data_producao = EXCLUDED.data_producao, data_validade = EXCLUDED.data_validade;
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, id_lote_entrada,
                                       sequencial_produto, peso, quantidade, data_movimento, forma_entrada,
                                       etiqueta_rastreabilidade)
SELECT 9690, 7, coalesce(max(numero), 0) + 1, 9690, 1002, 12.35, 1, localtimestamp(0), 'L', 'R000000000069001'
  FROM quelt_pec.pesagem_desossa WHERE id_ordem_producao = 7
ON CONFLICT (id_pesagem_desossa) DO UPDATE SET data_movimento = EXCLUDED.data_movimento;

SELECT setval('quelt_pcp.sq_lote_entrada', greatest((SELECT last_value FROM quelt_pcp.sq_lote_entrada), 9690));

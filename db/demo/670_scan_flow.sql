-- Labelled raw material for the demo terminal's reader: a plan of today
-- with an order that consumes boxes of "Dianteiro em caixas" by label, and
-- in stock four boxes, a hook rack of three, a stored pallet of six, a
-- blocked box, an expired box and a box in the return store. With the
-- setting quelt.demo_reader_port (scripts/run sets it) the terminal reads
-- them with a serial reader on that pseudo-terminal, where the scale
-- simulator in reader mode plays the codes; without it the keyboard-type
-- reader stays. Re-runnable: the day moves to today and the stock is as new.

INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_bruto,
                               tara_carretilha, tara_gancheira, tara_balancim, codigo_material)
VALUES (1067, '1067', 'Dianteiro em caixas', 'KG', 12, 0, 0, 0, 501)
ON CONFLICT (sequencial_produto) DO UPDATE SET peso_bruto = 12, codigo_material = 501;

INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, situacao, situacao_tabela_pcp, origem, prioridade, id_familia)
VALUES (67, 1, 1, 'Desossa por etiqueta', current_date, 'N', 'A', 'Iniciada', 'P', 0, 7)
ON CONFLICT (id_tabela_pcp) DO UPDATE SET data_programacao = current_date, situacao_tabela_pcp = 'Iniciada';
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, id_processo,
                                      data, data_abate, sequencial_produto, quantidade, codigo_unidade_medida,
                                      situacao, observacao, id_parametro_lote)
VALUES (67, 1, 67, 1, 1, current_date, NULL, 1067, 2000, 'KG', 'P',
        'Forma de entrada "Leitor": leia as etiquetas das caixas (00067001...).', 1)
ON CONFLICT (id_ordem_producao) DO UPDATE SET data = current_date, situacao = 'P';
DELETE FROM quelt_pcp.ordem_producao_terminal WHERE id_ordem_producao = 67;
INSERT INTO quelt_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) VALUES (67, 1);

-- How a label's digits give its box number: eight digits for a box, the
-- whole sixteen characters for a quarter's traceability label.
DELETE FROM quelt_pcp.item_parametro_codigo_barras WHERE id_parametro_codigo_barras IN (67, 68);
DELETE FROM quelt_pcp.parametro_codigo_barras WHERE id_parametro_codigo_barras IN (67, 68);
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (67, 8), (68, 16);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (67, 'NUMERO_CAIXA', 1, 8), (68, 'NUMERO_CAIXA', 1, 16);

-- The return store, and expired raw material refused on the line.
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, devolucao)
VALUES (20, 1, 'Devolução', 1)
ON CONFLICT (codigo_almoxarifado) DO NOTHING;
DELETE FROM quelt_ven.parametros WHERE codigo_empresa = 1;
INSERT INTO quelt_ven.parametros (codigo_empresa, almoxarifado_devolucao) VALUES (1, 20);
UPDATE quelt_pcp.linha_producao SET bloqueia_materia_prima_vencida = 1 WHERE id_linha_producao = 1;

-- The stock, as new on every load.
DELETE FROM quelt_pec.pesagem_desossa WHERE id_ordem_producao = 67;
DELETE FROM quelt_pcp.hist_bloqueio_lote_entrada WHERE id_lote_entrada BETWEEN 96700 AND 96799;
DELETE FROM quelt_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 96700 AND 96799;
INSERT INTO quelt_pcp.gancheira (id_gancheira, sequencial_produto, data_criacao) VALUES (67, 1067, localtimestamp(0))
ON CONFLICT (id_gancheira) DO UPDATE SET data_desmontagem = NULL, usuario_desmontagem = NULL;
INSERT INTO quelt_pcp.pallet (id_pallet, desmontar_automatico) VALUES (67, 0)
ON CONFLICT (id_pallet) DO NOTHING;
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao,
                                    data_validade, cancelado, expedido, bloqueado, codigo_almoxarifado, id_gancheira,
                                    id_pallet, id_tabela_pcp)
SELECT 96700 + n, lpad((67000 + n)::text, 8, '0'), 1067, peso, 1, current_date - 2, validade, 0, 0, bloqueado,
       almoxarifado, gancheira, pallet, 67
  FROM (VALUES
        -- four boxes read one by one
        (1, 12.4, current_date + 20, 0, 10, NULL, NULL), (2, 11.8, current_date + 20, 0, 10, NULL, NULL),
        (3, 12.9, current_date + 20, 0, 10, NULL, NULL), (4, 12.1, current_date + 20, 0, 10, NULL, NULL),
        -- blocked by quality, expired, in the return store
        (10, 12.0, current_date + 20, 1, 10, NULL, NULL), (11, 12.2, current_date - 3, 0, 10, NULL, NULL),
        (12, 11.6, current_date + 20, 0, 20, NULL, NULL),
        -- the hook rack G67
        (21, 10.5, current_date + 20, 0, 10, 67, NULL), (22, 10.8, current_date + 20, 0, 10, 67, NULL),
        (23, 11.1, current_date + 20, 0, 10, 67, NULL),
        -- the stored pallet P67
        (31, 12.0, current_date + 20, 0, 10, NULL, 67), (32, 12.3, current_date + 20, 0, 10, NULL, 67),
        (33, 11.9, current_date + 20, 0, 10, NULL, 67), (34, 12.6, current_date + 20, 0, 10, NULL, 67),
        (35, 12.2, current_date + 20, 0, 10, NULL, 67), (36, 11.7, current_date + 20, 0, 10, NULL, 67))
       AS c(n, peso, validade, bloqueado, almoxarifado, gancheira, pallet);
INSERT INTO quelt_pcp.hist_bloqueio_lote_entrada (id_hist_bloqueio_lote_entrada, id_lote_entrada, codigo_setor,
                                                  descricao_setor_industria, codigo_motivo_bloqueio,
                                                  descricao_motivo_bloqueio)
VALUES (96710, 96710, 3, 'Qualidade', 8, 'Temperatura acima do limite');

-- Two quarters of carcass 6701 with their traceability labels (side A,
-- pieces 1 and 2), for the reader-and-scale mode.
INSERT INTO quelt_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_especie, id_tipificacao, id_qualidade,
                                      data_abate)
VALUES (6701, 6701, 1, 1, 1, current_date - 2)
ON CONFLICT (id_registro_abate) DO UPDATE SET a1 = NULL, a2 = NULL, data_abate = current_date - 2;
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao,
                                    data_validade, cancelado, expedido, bloqueado, codigo_almoxarifado, id_tabela_pcp)
VALUES (96741, 'R000000000670111', 1067, 48.5, 1, current_date - 2, current_date + 20, 0, 0, 0, 10, 67),
       (96742, 'R000000000670112', 1067, 47.9, 1, current_date - 2, current_date + 20, 0, 0, 0, 10, 67);

-- The terminal's reader: serial on the simulator's pseudo-terminal when
-- scripts/run gives one.
UPDATE quelt_pcp.parametro_balanca
   SET tipo_leitor = 'S', porta_leitor = current_setting('quelt.demo_reader_port', true), string_inicio_leitor = NULL,
       string_fim_leitor = E'\r', bits_segundos_leitor = 9600, bits_dados_leitor = 8, bits_parada_leitor = 1,
       paridade_leitor = 'Nenhum', controle_fluxo_leitor = 'Nenhum'
 WHERE id_parametro_balanca = 1 AND coalesce(current_setting('quelt.demo_reader_port', true), '') <> '';

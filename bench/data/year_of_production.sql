-- A plant's production of a year for the list benchmark, scaled by the
-- setting bench.scale (1 = a year: 20 lines, 365 days, one plan per line
-- and day, 7 orders per plan, 40 weighings per order: 51,100 orders and
-- 2,044,000 weighings; 0.1 = a tenth of the days, same daily volume).
DO $$
DECLARE
    v_scale numeric := coalesce(nullif(current_setting('bench.scale', true), ''), '1')::numeric;
    v_days integer := greatest(1, round(365 * v_scale));
BEGIN
    INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'FRIGORIFICO BENCH')
        ON CONFLICT DO NOTHING;
    INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, controla_producao_terminal, producao_por_local)
        VALUES (1, 1, 0, 0) ON CONFLICT DO NOTHING;
    INSERT INTO quelt_pcp.procedencia (id_procedencia, descricao)
        SELECT g, 'Procedência ' || g FROM generate_series(1, 5) g ON CONFLICT DO NOTHING;
    INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, forma_movimentacao)
        SELECT g, (1000 + g)::text, 'Produto ' || g, 'P' FROM generate_series(1, 200) g ON CONFLICT DO NOTHING;
    INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
        SELECT g, 1, 'Linha ' || g, 1, CASE WHEN g % 4 = 0 THEN 'I' WHEN g % 4 = 1 THEN 'D' WHEN g % 4 = 2 THEN 'M' ELSE 'T' END
          FROM generate_series(1, 20) g ON CONFLICT DO NOTHING;

    -- One plan per line and day, the newest day being today.
    INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, descricao,
                                      operacao, prioridade, situacao_tabela_pcp)
    SELECT (d - 1) * 20 + l, 1, l, current_date - (v_days - d), 'Plano ' || d || '/' || l, 'R', l % 3,
           CASE WHEN d = v_days THEN 'Iniciada' ELSE 'Encerrada' END
      FROM generate_series(1, v_days) d, generate_series(1, 20) l;

    INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_fim)
    SELECT t.id_tabela_pcp, CASE WHEN t.situacao_tabela_pcp = 'Iniciada' THEN 'A' ELSE 'S' END,
           CASE WHEN t.situacao_tabela_pcp = 'Iniciada' THEN NULL ELSE t.data_programacao + interval '20 hours' END
      FROM quelt_pcp.tabela_pcp t;

    INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, quantidade,
                                          situacao, sequencial_produto, id_procedencia, codigo_unidade_medida)
    SELECT t.id_tabela_pcp * 7 + o, t.id_tabela_pcp, 1, t.data_programacao, 1000, 'P',
           1 + (t.id_tabela_pcp * 7 + o) % 200, 1 + o % 5, CASE WHEN o % 2 = 0 THEN 'KG' ELSE 'UN' END
      FROM quelt_pcp.tabela_pcp t, generate_series(0, 6) o;

    INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, quantidade,
                                           data_movimento, nome_terminal, usuario, forma_entrada)
    SELECT o.id_ordem_producao * 40 + n, o.id_ordem_producao, n + 1, 20 + (n % 13) * 0.75, 1,
           o.data + n * interval '5 minutes', 'BENCH', 'bench', 'B'
      FROM quelt_pcp.ordem_producao o, generate_series(0, 39) n;
END
$$;
ANALYZE;
